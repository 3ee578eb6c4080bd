/*
 * Turns the back key and the application's focus and pause events into one guarded request to open
 * the panel. Pause refuses while a decided day or the intro holds the screen; the back key on an
 * open panel goes to the clock instead.
 */
#include "game/patrol/PauseInputHandler.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "game/patrol/DayTimeControl.hpp"
#include "game/patrol/GameManager.hpp"

namespace game {

void PauseInputHandler::update() {
    if (!engine::Input::of(engine()).backDown())
        return;
    // Without a clock this falls through to Pause.
    if (pausePanel && pausePanel->activeSelf() && clock)
        clock->Resume();
    else
        Pause();
}

void PauseInputHandler::onApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        Pause();
}

void PauseInputHandler::onApplicationPause(bool /*paused*/) {
    Pause();
}

bool PauseInputHandler::pauseAllowed() const {
    if (referee && referee->decided())
        return false;
    if (startPanel && startPanel->activeSelf())
        return false;
    return true;
}

void PauseInputHandler::Pause() {
    if (!pauseAllowed())
        return;
    if (pausePanel)
        pausePanel->setActive(true);
    if (toInvokeOnPaused)
        toInvokeOnPaused->onClick.invoke();
}

} // namespace game
