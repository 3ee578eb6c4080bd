#pragma once

#include "engine/core/Handle.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/physics/TransformWatch.hpp"

#include <cstdint>

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// The Box2D body and fixture of one collider, kept in step with the collider's transform. Each
// collider has a body of its own, placed at its object, so moving any object is one
// SetTransform; colliders that share a Rigidbody2D are kept from touching each other instead.
class ColliderBody {
public:
    explicit ColliderBody(Collider2D& collider);
    ColliderBody(const ColliderBody&) = delete;
    ColliderBody& operator=(const ColliderBody&) = delete;

    enum class Sync { Unchanged, Moved, Rebuilt };

    // Brings the body up to date: rebuilds it when asked to or when the object changed parent
    // or scale, moves it when the object moved, and does nothing when nothing changed.
    Sync sync(b2World& world) {
        if (!stale_ && watch_.compare(transform_) == TransformWatch::Change::None)
            return Sync::Unchanged; // the common case, inline: most bodies do not move between looks
        return update(world);
    }
    // The shape, trigger flag or rigid body changed: rebuild at the next sync.
    void invalidate() { stale_ = true; }
    void destroy(b2World& world);
    // The world went away with the body in it.
    void lose() {
        body_ = nullptr;
        stale_ = true;
    }

    Collider2D& collider() const { return collider_; }
    const Transform& transform() const { return transform_; }
    Rigidbody2D* rigidbody() const { return rigidbody_.get(); }
    bool moving() const { return moving_; }

    // Box2D's fixture user data points back at the collider.
    static Collider2D& colliderOf(const b2Fixture& fixture);

    // Bookkeeping of the lists Physics2D keeps.
    std::size_t index = 0;
    bool pending = false;
    bool watched = false; // followed before every query
    bool behind = false;  // in Physics2D's list of static bodies to sync at the step

private:
    struct Pose {
        float x, y, angle;
        Vector3 scale;
        bool finite() const;
    };
    Pose currentPose() const;
    Sync update(b2World& world);
    void build(b2World& world);
    void reportBadPose();

    Collider2D& collider_;
    const Transform& transform_; // the collider's, kept at hand for the look before every query
    b2Body* body_ = nullptr;
    Handle<Rigidbody2D> rigidbody_;
    TransformWatch watch_;
    Vector3 builtScale_;
    bool stale_ = true;
    bool moving_ = false;
    bool badPoseReported_ = false;
};

} // namespace engine
