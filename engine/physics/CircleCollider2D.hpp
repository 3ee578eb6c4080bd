#pragma once

#include "engine/physics/Collider2D.hpp"

namespace engine {

// A circle of `radius` (in the object's units) around the collider's offset. A circle stays a
// circle under uneven scale: the radius follows the larger of the x and y scales.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

    Shape2D shape(Vector3 scale) const override;

private:
    float radius_ = 0.5f;
};

} // namespace engine
