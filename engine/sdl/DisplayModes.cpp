/*
 * Copies what SDL knows of a display into the engine's Screen, skipping what SDL cannot answer.
 */
#include "engine/sdl/DisplayModes.hpp"

#include <SDL.h>

namespace engine {

namespace {

// SDL gives whole hertz, with 0 for "unknown", which the fraction keeps as 0 / 1.
Screen::Mode toMode(const SDL_DisplayMode& mode) {
    return {mode.w, mode.h, mode.refresh_rate, 1};
}

} // namespace

bool readDisplayModes(Screen& screen, int displayIndex) {
    SDL_DisplayMode current{};
    // Asked first, before anything is written, so that a failure leaves the screen untouched.
    if (SDL_GetCurrentDisplayMode(displayIndex, &current) != 0)
        return false;
    // SDL returns a negative count on an error; the loop then does not run and the mode list ends
    // up empty.
    const int count = SDL_GetNumDisplayModes(displayIndex);
    std::vector<Screen::Mode> modes;
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(displayIndex, i, &mode) == 0)
            modes.push_back(toMode(mode));
    }
    screen.modes = std::move(modes);
    screen.currentMode = toMode(current);
    float diagonalDpi = 0;
    // When SDL has no usable figure the screen keeps the dpi it had.
    if (SDL_GetDisplayDPI(displayIndex, &diagonalDpi, nullptr, nullptr) == 0 && diagonalDpi > 0)
        screen.dpi = diagonalDpi;
    return true;
}

} // namespace engine
