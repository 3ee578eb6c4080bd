/*
 * A small constexpr colour value with helpers to build, blend and compare it. Channels are stored
 * as given, without clamping to the range.
 */
#pragma once

#include <cstdint>

namespace engine {

// A colour with float channels in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    // From 0xRRGGBB with an optional alpha byte.
    static constexpr Color hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        // Each byte is divided by 255: 0xFF8000 gives r = 1, g = 128 / 255, about 0.502, and b =
        // 0. Bits above the lowest 24 are masked off.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
                alpha / 255.0f};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    // Blends alpha like the other channels. `t` is not clamped, so values outside [0, 1]
    // extrapolate.
    static constexpr Color lerp(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
};

} // namespace engine
