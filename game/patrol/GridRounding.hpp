#pragma once

#include <cmath>

namespace game {

// Rounding as the grid movers use it: to the nearest whole number, ties to the even one, so
// 0.5 rounds to 0 and 1.5 to 2.
struct GridRounding {
    static float round(float value) { return std::nearbyint(value); }
};

} // namespace game
