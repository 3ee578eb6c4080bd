/*
 * Produces the scaled circle, and has the fixture rebuilt when the radius changes.
 */
#include "engine/physics/CircleCollider2D.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::setRadius(float radius) {
    if (radius == radius_)
        return;
    radius_ = radius;
    shapeChanged();
}

Shape2D CircleCollider2D::shape(Vector3 scale) const {
    Shape2D s;
    s.kind = Shape2D::Kind::Circle;
    s.centre = {offset().x * scale.x, offset().y * scale.y};
    // Radius 0.5 at scale (-4, 2) gives 0.5 * 4 = 2.
    s.radius = std::fabs(radius_) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return s;
}

} // namespace engine
