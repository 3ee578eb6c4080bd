#pragma once

#include "engine/math/Vector2.hpp"

namespace engine {

// An axis-aligned rectangle by its smallest corner and its size. In canvas units the smallest
// corner is the bottom-left (y up); in screen pixels it is the top-left (y down).
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // Edges included, so neighbouring rectangles share their border.
    constexpr bool contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const UiRect&) const = default;
};

} // namespace engine
