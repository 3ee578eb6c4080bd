/*
 * Rumbles every connected game controller through SDL. Pads are opened on demand: each vibrate()
 * first brings the table of open pads, keyed by joystick instance id, up to date, and the
 * destructor closes what is left.
 */
#include "engine/sdl/GamepadRumble.hpp"

#include <SDL.h>

namespace engine {

GamepadRumble::GamepadRumble() {
    subsystemReady_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

GamepadRumble::~GamepadRumble() {
    // Pads are closed while the subsystem that owns them is still running.
    for (auto& [id, pad] : pads_)
        SDL_GameControllerClose(pad);
    // SDL counts subsystem starts, so only a successful one is paired with a quit.
    if (subsystemReady_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamepadRumble::refreshPads() {
    for (auto it = pads_.begin(); it != pads_.end();) {
        if (SDL_GameControllerGetAttached(it->second)) {
            ++it;
        } else {
            SDL_GameControllerClose(it->second);
            it = pads_.erase(it);
        }
    }
    const int count = SDL_NumJoysticks();
    for (int device = 0; device < count; ++device) {
        // Device indexes shift as pads come and go, while an instance id stays with a connected
        // pad, so the id tells which are already open.
        if (!SDL_IsGameController(device) || pads_.contains(SDL_JoystickGetDeviceInstanceID(device)))
            continue;
        if (SDL_GameController* pad = SDL_GameControllerOpen(device))
            pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
    }
}

bool GamepadRumble::vibrate(std::uint32_t milliseconds) {
    if (!subsystemReady_)
        return false;
    refreshPads();
    bool felt = false;
    // The |= still calls SDL for every pad after one has succeeded; the result is true if at least
    // one accepted.
    for (auto& [id, pad] : pads_)
        felt |= SDL_GameControllerRumble(pad, 0xFFFF, 0xFFFF, milliseconds) == 0;
    return felt;
}

} // namespace engine
