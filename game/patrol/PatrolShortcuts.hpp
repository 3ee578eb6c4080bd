#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/input/InputEvent.hpp"

namespace engine {
class Button;
}

namespace game {

// Keyboard and gamepad stand-ins for the day's buttons: Space, Enter or the pad's South button
// (A) starts the day, C or West (X) opens or closes the checkpoint placer, S or North (Y) uses a
// bottle of sanitizer. Each presses its button, so a key does exactly what a tap would and
// nothing when the button is hidden or unavailable. (Pause and back are the pause trigger's.)
class PatrolShortcuts : public engine::Script {
public:
    static constexpr const char* startKey = "Space";
    static constexpr const char* checkpointKey = "C";
    static constexpr const char* sanitizerKey = "S";
    static constexpr engine::GamepadButton startPad = engine::GamepadButton::South;
    static constexpr engine::GamepadButton checkpointPad = engine::GamepadButton::West;
    static constexpr engine::GamepadButton sanitizerPad = engine::GamepadButton::North;

    engine::Handle<engine::Button> startButton;
    engine::Handle<engine::Button> checkpointButton;
    engine::Handle<engine::Button> sanitizerButton;

    void update() override;
};

} // namespace game
