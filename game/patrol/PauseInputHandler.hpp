#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class Button;
}

namespace game {

class DayTimeControl;
class GameManager;

// Opens the pause panel when the player presses the back key or the application loses focus or
// is paused or resumed, as if the pause button had been pressed; the back key on the open pause
// panel resumes. A pause never opens over a panel that already holds the day (the intro before
// Start, or a decided day's win or loss panel): time there stays as that panel wants it, so a
// count-up goes on when the window loses focus.
class PauseInputHandler : public engine::Script {
public:
    engine::Handle<engine::GameObject> pausePanel;
    engine::Handle<engine::Button> toInvokeOnPaused; // its click callbacks run on pause
    engine::Handle<DayTimeControl> clock;            // resumes the day on the back key
    engine::Handle<GameManager> referee;             // a decided day takes no pause
    engine::Handle<engine::GameObject> startPanel;   // nor does a day still on its intro

    void update() override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;

    void Pause();

private:
    bool pauseAllowed() const;
};

} // namespace game
