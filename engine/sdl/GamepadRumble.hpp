#pragma once

#include "engine/services/VibrationMotor.hpp"

#include <map>

typedef struct _SDL_GameController SDL_GameController;

namespace engine {

// Vibration on desktop: every connected gamepad that can rumble does, through SDL. It starts
// SDL's game-controller subsystem itself and looks for pads at each request, so a pad plugged
// in mid-game rumbles too. Only the window build makes one: headless runs open no devices.
class GamepadRumble final : public VibrationMotor {
public:
    GamepadRumble();
    ~GamepadRumble() override;
    GamepadRumble(const GamepadRumble&) = delete;
    GamepadRumble& operator=(const GamepadRumble&) = delete;

    // False when no pad is connected or none could rumble.
    bool vibrate(std::uint32_t milliseconds) override;

private:
    void refreshPads();

    bool subsystemReady_ = false;
    std::map<int, SDL_GameController*> pads_; // by joystick instance id
};

} // namespace engine
