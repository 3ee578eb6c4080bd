#include "engine/physics/Collider2D.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Box2dShape.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/ShapeTests.hpp"

#include <numbers>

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
            if (auto* body = componentCast<Rigidbody2D>(*component); body && body->alive() && body->enabled())
                return body;
    return nullptr;
}

// The placement a body gets (ColliderBody::currentPose), and the fixture it is built with.
float Collider2D::distanceFrom(Vector2 point) const {
    const Vector3 at = transform().position();
    b2Transform placed;
    placed.Set(b2Vec2(at.x, at.y), transform().eulerAngles().z * std::numbers::pi_v<float> / 180.0f);
    const Box2dShape outline(shape(transform().lossyScale()));
    return shapetests::distanceFromPoint(b2Vec2(point.x, point.y), outline.get(), placed);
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
