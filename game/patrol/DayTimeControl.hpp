#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace game {
class GameManager;
}

namespace game {

// The day's start, pause and resume controls. They call the referee's NormalTime and StopTime as
// the day's rules expect, and cover the one gap those leave: the referee freezes time one frame
// after it is asked to (at the day's opening, and after StopTime), so a Start or Resume pressed in
// between would be undone by the freeze landing after it, leaving the day frozen with no panel
// left to unfreeze it. Whenever time is wanted running, the control restores it once more in the
// frame such a freeze lands.
class DayTimeControl : public engine::Script {
public:
    engine::Handle<game::GameManager> referee;
    engine::Handle<engine::GameObject> startPanel; // hidden by Begin
    engine::Handle<engine::GameObject> pausePanel; // shown by Pause, hidden by Resume

    void start() override;
    void lateUpdate() override;

    // The start control: hides the start panel and lets time run. Only the first press counts.
    void Begin();
    // The pause control: shows the pause panel and freezes time.
    void Pause();
    // The resume control: hides the pause panel, and lets time run again once the day has begun
    // (a pause taken over the start panel leaves the day waiting for its start).
    void Resume();

    bool begun() const { return begun_; }

private:
    void letTimeRun();

    bool begun_ = false;
    bool wantRunning_ = false;
    int freezeLandsAt_ = 0; // the frame in which the latest freeze asked for takes effect
};

} // namespace game
