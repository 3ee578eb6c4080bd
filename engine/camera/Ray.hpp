#pragma once

#include "engine/math/Vector3.hpp"

namespace engine {

// A half-line in world space: the points origin + direction × t for t ≥ 0. The direction has
// unit length.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    constexpr Vector3 pointAt(float t) const { return origin + direction * t; }
};

} // namespace engine
