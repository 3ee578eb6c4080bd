/*
 * Fills either a Box2D polygon or a circle from engine shape data; isCircle_ then decides which
 * one get and bounds use.
 */
#include "engine/physics/Box2dShape.hpp"

namespace engine {

Box2dShape::Box2dShape(const Shape2D& shape) {
    if (shape.kind == Shape2D::Kind::Circle)
        *this = circle(shape.centre, shape.radius);
    else
        *this = box(shape.centre, shape.halfSize, 0);
}

Box2dShape Box2dShape::box(Vector2 centre, Vector2 halfSize, float angleRadians) {
    Box2dShape s;
    s.polygon_.SetAsBox(halfSize.x, halfSize.y, b2Vec2(centre.x, centre.y), angleRadians);
    s.polygon_.m_radius = 0;
    return s;
}

Box2dShape Box2dShape::circle(Vector2 centre, float radius) {
    Box2dShape s;
    s.circle_.m_p.Set(centre.x, centre.y);
    s.circle_.m_radius = radius;
    s.isCircle_ = true;
    return s;
}

const b2Shape& Box2dShape::get() const {
    // The reference points into this object, so it must not outlive it.
    if (isCircle_)
        return circle_;
    return polygon_;
}

b2AABB Box2dShape::bounds(const b2Transform& transform) const {
    // Child index 0 covers the whole shape, since circles and polygons have a single child.
    b2AABB aabb;
    get().ComputeAABB(&aabb, transform, 0);
    return aabb;
}

} // namespace engine
