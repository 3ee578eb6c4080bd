#pragma once

#include "engine/math/Vector2.hpp"

#include <algorithm>

namespace engine {

// An axis-aligned rectangle on the ground plane, in world units: what a camera sees of the grid,
// the bounds of a sprite.
struct WorldRect {
    Vector2 min;
    Vector2 max;

    constexpr float width() const { return max.x - min.x; }
    constexpr float height() const { return max.y - min.y; }
    constexpr Vector2 center() const { return (min + max) * 0.5f; }
    constexpr bool contains(Vector2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr bool overlaps(const WorldRect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    // Grows the rectangle so that it takes in `p`.
    constexpr void include(Vector2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    static constexpr WorldRect around(Vector2 p) { return {p, p}; }
};

} // namespace engine
