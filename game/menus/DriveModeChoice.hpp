#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "game/foundation/DriveMode.hpp"

namespace engine {
class Toggle;
}

namespace game {

// The settings' choice of how the police car is driven: two toggles of one group, the joystick and
// tapping the road. It shows the saved choice when the menu starts and saves each new one at once;
// every day reads it when it starts.
class DriveModeChoice : public engine::Script {
public:
    engine::Handle<engine::Toggle> joystickToggle;
    engine::Handle<engine::Toggle> tapToggle;

    void start() override;

    // Bound to each toggle's value, with the mode it stands for.
    void Choose(DriveMode mode, bool isOn);
};

} // namespace game
