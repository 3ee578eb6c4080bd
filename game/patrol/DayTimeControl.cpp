/*
 * Panels and game time are switched together here, with the referee doing the actual stopping and
 * starting.
 */
#include "game/patrol/DayTimeControl.hpp"

#include "game/patrol/GameManager.hpp"

namespace game {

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
    if (referee)
        referee->StopTime();
}

void DayTimeControl::Resume() {
    if (pausePanel)
        pausePanel->setActive(false);
    // Resuming before Begin only hides the pause panel; time waits for the day to begin.
    if (begun_)
        letTimeRun();
}

void DayTimeControl::letTimeRun() {
    if (referee)
        referee->NormalTime();
}

} // namespace game
