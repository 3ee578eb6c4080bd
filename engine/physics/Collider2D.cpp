#include "engine/physics/Collider2D.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace engine {

Collider2D::~Collider2D() {
    // Normally the collider has left in onDisable; this keeps the world free of dangling
    // pointers should it be freed some other way.
    if (physics_)
        physics_->forget(*this);
}

void Collider2D::setIsTrigger(bool trigger) {
    if (trigger == isTrigger_)
        return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider2D::setOffset(Vector2 offset) {
    if (offset == offset_)
        return;
    offset_ = offset;
    shapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (auto& component : t->gameObject().components())
            if (auto* body = dynamic_cast<Rigidbody2D*>(component.get());
                body && body->alive() && body->enabled())
                return body;
    return nullptr;
}

void Collider2D::shapeChanged() {
    if (physics_)
        physics_->shapeChanged(*this);
}

// Joining in awake as well as in onEnable puts every collider of a creation batch in the world
// before the first onEnable of the batch runs, so scripts can query their neighbours from there.
void Collider2D::awake() {
    if (enabled())
        join();
}

void Collider2D::onEnable() {
    join();
}

void Collider2D::onDisable() {
    if (physics_)
        physics_->remove(*this);
}

void Collider2D::join() {
    if (!physics_)
        Physics2D::of(engine()).add(*this);
}

} // namespace engine
