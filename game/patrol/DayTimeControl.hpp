#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace game {
class GameManager;
}

namespace game {

// The day's start, pause and resume controls: they show and hide their panels and ask the
// referee, the one owner of the day's time scale, to freeze or run time.
class DayTimeControl : public engine::Script {
public:
    engine::Handle<game::GameManager> referee;
    engine::Handle<engine::GameObject> startPanel; // hidden by Begin
    engine::Handle<engine::GameObject> pausePanel; // shown by Pause, hidden by Resume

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
};

} // namespace game
