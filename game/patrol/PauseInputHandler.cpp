#include "game/patrol/PauseInputHandler.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"

namespace game {

void PauseInputHandler::update() {
    if (engine::Input::of(engine()).backDown())
        Pause();
}

void PauseInputHandler::onApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        Pause();
}

void PauseInputHandler::onApplicationPause(bool /*paused*/) {
    Pause();
}

void PauseInputHandler::Pause() {
    if (pausePanel)
        pausePanel->setActive(true);
    if (toInvokeOnPaused)
        toInvokeOnPaused->onClick.invoke();
}

} // namespace game
