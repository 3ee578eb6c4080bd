#pragma once

#include "engine/math/Vector2.hpp"

namespace engine {

class Collider2D;

// One collider met by a box-cast. A collider that already overlaps the box where the cast starts
// is met at distance 0, with the cast's origin as the point and the reversed direction as normal.
struct CastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;      // where the box first touches the collider
    Vector2 normal;     // the collider's surface normal there, facing the box
    float distance = 0; // how far the box travelled before touching
    float fraction = 0; // distance as a fraction of the cast's length
};

} // namespace engine
