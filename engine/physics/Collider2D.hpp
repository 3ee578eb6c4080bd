#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/physics/Shape2D.hpp"

#include <compare>
#include <cstdint>

namespace engine {

class ColliderBody;
class Physics2D;
class Rigidbody2D;

// The base of the 2D colliders. A collider takes its object's world position, its turn about z
// and its world scale; it moves with the nearest Rigidbody2D on its object or above it, and is a
// static collider when there is none. Every collider is found by the queries of Physics2D.
// Contact callbacks (onTriggerEnter2D / onTriggerExit2D) come for pairs in which at least one
// collider is a trigger and at least one moves with a kinematic or dynamic Rigidbody2D (two
// static colliders never meet); they go to the enabled components of the collider's object and,
// when the collider sits below its Rigidbody2D, of the rigid body's object too. Nothing is ever
// pushed apart: the physics only detects.
class Collider2D : public Component {
public:
    // A deterministic order over colliders: the creation order of their objects, then the order in
    // which the colliders of one object joined the physics.
    struct Order {
        unsigned long long object = 0;
        std::uint64_t joined = 0;
        auto operator<=>(const Order&) const = default;
    };

    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    // Where the shape sits relative to the object, in the object's own units (scaled with it).
    Vector2 offset() const { return offset_; }
    void setOffset(Vector2 offset);

    // The enabled Rigidbody2D the collider moves with, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // The shape in the object's frame for an object of world scale `scale`.
    virtual Shape2D shape(Vector3 scale) const = 0;
    // The gap between `point` and the collider's outline where its object stands now, 0 inside,
    // worked out exactly as the overlap queries of Physics2D work it out, so that an index of
    // colliders that never move (a grid of tiles, say) can answer as a query would, to the last
    // bit, without a search of the physics world.
    float distanceFrom(Vector2 point) const;
    Order order() const { return order_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;

protected:
    Collider2D() = default;
    // Derived colliders call this when their size changes, so the fixture is rebuilt.
    void shapeChanged();

private:
    friend class Physics2D;
    void join();

    Physics2D* physics_ = nullptr; // set while the collider is in the world
    ColliderBody* body_ = nullptr;
    Order order_; // joined stays 0 until the collider first joins
    Vector2 offset_{};
    bool isTrigger_ = false;
};

} // namespace engine
