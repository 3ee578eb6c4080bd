#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace game {

class PlayerMovementManager;

// Puts the day's car controller in the drive mode the player chose in the settings, when the day
// starts: with the joystick it stays as built; in tap mode the controller loses its joystick (so it
// follows taps on the road), the joystick's area hides and a hint takes its place.
class DriveModeSwitch : public engine::Script {
public:
    engine::Handle<PlayerMovementManager> driver;
    engine::Handle<engine::GameObject> joystickArea; // the floating joystick's object
    engine::Handle<engine::GameObject> tapHint;      // shown in tap mode only

    void start() override;
};

} // namespace game
