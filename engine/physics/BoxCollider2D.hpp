#pragma once

#include "engine/physics/Collider2D.hpp"

namespace engine {

// A rectangle of `size` (in the object's units) centred on the collider's offset.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void setSize(Vector2 size);

    Shape2D shape(Vector3 scale) const override;

private:
    Vector2 size_{1, 1};
};

} // namespace engine
