/*
 * Scales the box into the object's frame, and setSize requests a fixture rebuild only on a real
 * change.
 */
#include "engine/physics/BoxCollider2D.hpp"

#include <cmath>

namespace engine {

void BoxCollider2D::setSize(Vector2 size) {
    if (size == size_)
        return;
    size_ = size;
    shapeChanged();
}

Shape2D BoxCollider2D::shape(Vector3 scale) const {
    Shape2D s;
    s.kind = Shape2D::Kind::Box;
    s.centre = {offset().x * scale.x, offset().y * scale.y};
    // Mirrored scales still give positive extents: size 2 at scale -3 gives 3.
    s.halfSize = {std::fabs(size_.x * scale.x) / 2, std::fabs(size_.y * scale.y) / 2};
    return s;
}

} // namespace engine
