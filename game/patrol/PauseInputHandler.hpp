#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class Button;
}

namespace game {

// Opens the pause panel when the player presses the back key or the application loses focus or
// is paused or resumed, as if the pause button had been pressed.
class PauseInputHandler : public engine::Script {
public:
    engine::Handle<engine::GameObject> pausePanel;
    engine::Handle<engine::Button> toInvokeOnPaused; // its click callbacks run on pause

    void update() override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;

    void Pause();
};

} // namespace game
