#pragma once

#include "engine/physics/Shape2D.hpp"

#include <box2d/box2d.h>

namespace engine {

// A Box2D shape made from one of ours, holding the storage Box2D's shape classes need. Boxes get
// no polygon skin: Box2D normally rounds polygons by a hundredth of a unit for its solver, which
// never runs here, and without the skin a box is exactly as big as the scene says, for trigger
// contacts and queries alike.
class Box2dShape {
public:
    explicit Box2dShape(const Shape2D& shape);
    static Box2dShape box(Vector2 centre, Vector2 halfSize, float angleRadians);
    static Box2dShape circle(Vector2 centre, float radius);

    const b2Shape& get() const;
    b2AABB bounds(const b2Transform& transform) const;

private:
    Box2dShape() = default;

    b2PolygonShape polygon_;
    b2CircleShape circle_;
    bool isCircle_ = false;
};

} // namespace engine
