#include "engine/physics/ColliderBody.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Box2dShape.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <box2d/box2d.h>
#include <cmath>
#include <numbers>

namespace engine {

ColliderBody::ColliderBody(Collider2D& collider) : collider_(collider), transform_(collider.transform()) {}

bool ColliderBody::Pose::finite() const {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(angle) && std::isfinite(scale.x) &&
           std::isfinite(scale.y);
}

ColliderBody::Pose ColliderBody::currentPose() const {
    const Vector3 position = transform_.position();
    return {position.x, position.y, transform_.eulerAngles().z * std::numbers::pi_v<float> / 180.0f,
            transform_.lossyScale()};
}

Collider2D& ColliderBody::colliderOf(const b2Fixture& fixture) {
    // Box2D offers no const access to user data; reading it changes nothing.
    return *reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

ColliderBody::Sync ColliderBody::update(b2World& world) {
    const TransformWatch::Change change =
        stale_ ? TransformWatch::Change::Reparented : watch_.compare(transform_);
    const Pose pose = currentPose();
    if (change == TransformWatch::Change::Reparented || !body_ || pose.scale != builtScale_ ||
        !pose.finite()) {
        build(world);
        return Sync::Rebuilt;
    }
    watch_.record(transform_);
    body_->SetTransform(b2Vec2(pose.x, pose.y), pose.angle);
    return Sync::Moved;
}

void ColliderBody::build(b2World& world) {
    destroy(world);
    stale_ = false;
    watch_.record(transform_);
    rigidbody_ = collider_.attachedRigidbody();
    moving_ = rigidbody_ && rigidbody_->moves();

    const Pose pose = currentPose();
    builtScale_ = pose.scale;
    if (!pose.finite()) {
        reportBadPose();
        return;
    }

    // Moving bodies are dynamic whatever their Rigidbody2D says: Box2D makes no contacts
    // between two bodies that are not dynamic, and nothing ever pushes a body here anyway
    // (zero gravity, a step of zero time). They never sleep, because a sleeping body keeps stale
    // contacts and SetTransform does not wake it.
    b2BodyDef def;
    def.type = moving_ ? b2_dynamicBody : b2_staticBody;
    def.position.Set(pose.x, pose.y);
    def.angle = pose.angle;
    def.allowSleep = false;
    def.fixedRotation = true;
    def.gravityScale = 0;
    body_ = world.CreateBody(&def);

    const Box2dShape shape(collider_.shape(pose.scale));
    b2FixtureDef fixture;
    fixture.shape = &shape.get();
    fixture.isSensor = true; // detection only: Box2D never resolves a sensor contact
    fixture.density = 0;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider_);
    body_->CreateFixture(&fixture);
}

void ColliderBody::destroy(b2World& world) {
    if (body_)
        world.DestroyBody(body_);
    body_ = nullptr;
}

void ColliderBody::reportBadPose() {
    if (badPoseReported_)
        return;
    badPoseReported_ = true;
    collider_.log().error("{} on \"{}\" has a non-finite position, turn or scale; it is left out of the "
                          "physics until it has a finite one",
                          collider_.typeName(), collider_.gameObject().name());
}

} // namespace engine
