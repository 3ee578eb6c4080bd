#include "game/patrol/DayTimeControl.hpp"

#include "engine/core/Engine.hpp"
#include "game/patrol/GameManager.hpp"

namespace game {

void DayTimeControl::start() {
    // The referee starts in this same frame and freezes time one frame later.
    freezeLandsAt_ = time().frameCount + 1;
}

void DayTimeControl::lateUpdate() {
    if (wantRunning_ && time().frameCount <= freezeLandsAt_ && time().timeScale == 0)
        letTimeRun();
}

void DayTimeControl::Begin() {
    if (begun_)
        return;
    begun_ = true;
    if (startPanel)
        startPanel->setActive(false);
    letTimeRun();
}

void DayTimeControl::Pause() {
    if (pausePanel)
        pausePanel->setActive(true);
    wantRunning_ = false;
    freezeLandsAt_ = time().frameCount + 1;
    if (referee)
        referee->StopTime();
}

void DayTimeControl::Resume() {
    if (pausePanel)
        pausePanel->setActive(false);
    if (begun_)
        letTimeRun();
}

void DayTimeControl::letTimeRun() {
    wantRunning_ = true;
    if (referee)
        referee->NormalTime();
}

} // namespace game
