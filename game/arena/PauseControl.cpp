/*
 * Switches the engine's time scale and the pause panel together, with `paused_` making a repeated
 * Pause() or Resume() do nothing. The back key toggles between the two, while focus loss and
 * backgrounding only pause.
 */
#include "game/arena/PauseControl.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/LevelProgression.hpp"
#include "game/menus/sceneManager.hpp"

namespace game::TapTiles {

bool PauseControl::runOn() {
    const LevelProgression* progression = LevelProgression::instance.get();
    const GameManager* run = GameManager::instance.get();
    // A missing instance does not count as an ended run: with neither present, the run is on.
    return !(progression && progression->GameOver) && !(run && run->over());
}

bool PauseControl::scrolling() {
    const LevelProgression* progression = LevelProgression::instance.get();
    return progression && progression->scrolling();
}

void PauseControl::update() {
    if (!engine::Input::of(engine()).backDown())
        return;
    if (paused_)
        Resume();
    else
        Pause();
}

void PauseControl::onApplicationFocus(bool hasFocus) {
    // A run still waiting for a tile press is not scrolling, so losing focus then does not pause
    // it.
    if (!hasFocus && scrolling())
        Pause();
}

void PauseControl::onApplicationPause(bool pausedNow) {
    if (pausedNow && scrolling())
        Pause();
}

void PauseControl::Pause() {
    if (paused_ || !runOn())
        return;
    paused_ = true;
    engine().setTimeScale(0);
    if (pausePanel)
        pausePanel->setActive(true);
}

void PauseControl::Resume() {
    if (!paused_)
        return;
    paused_ = false;
    engine().setTimeScale(1);
    if (pausePanel)
        pausePanel->setActive(false);
}

// There is no check of `paused_` here: the time scale goes back to 1 whether or not the run was
// paused.
void PauseControl::LeaveToMenu() {
    paused_ = false;
    engine().setTimeScale(1);
    if (scenes)
        scenes->LoadScene(menuIndex);
}

} // namespace game::TapTiles
