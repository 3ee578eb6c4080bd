#pragma once

#include "engine/math/Vector2.hpp"

namespace engine {

// The outline of a collider in its object's frame (the object's position and turn left out), with
// the object's scale already applied: what the physics world builds a fixture from.
struct Shape2D {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Box;
    Vector2 centre;   // the collider's offset, scaled
    Vector2 halfSize; // boxes: half the width and height
    float radius = 0; // circles
};

} // namespace engine
