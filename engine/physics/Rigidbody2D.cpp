#include "engine/physics/Rigidbody2D.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Physics2D.hpp"

namespace engine {

void Rigidbody2D::setBodyType(BodyType type) {
    if (type == bodyType_)
        return;
    bodyType_ = type;
    if (isActiveAndEnabled())
        colliderBindingChanged();
}

// Colliders below this object pick their body when they are (re)built; tell them to look again.
void Rigidbody2D::onEnable() {
    colliderBindingChanged();
}
void Rigidbody2D::onDisable() {
    colliderBindingChanged();
}

void Rigidbody2D::colliderBindingChanged() {
    Physics2D::of(engine()).rigidbodyChanged(gameObject());
}

} // namespace engine
