#pragma once

#include "engine/math/Color.hpp"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine {

// A colour in SDL's bytes, each channel held to [0, 1] first (tints and glows can reach past 1).
inline SDL_Color toSdlColor(Color c) {
    const auto byte = [](float channel) {
        return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

} // namespace engine
