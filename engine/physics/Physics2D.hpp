#pragma once

#include "engine/core/EngineSystem.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/physics/CastHit2D.hpp"
#include "engine/physics/TriggerContacts.hpp"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class b2World;

namespace engine {

class ColliderBody;
class Collider2D;
class Engine;
class GameObject;
class Transform;

// The 2D physics of the running scene: one Box2D world with no gravity, in which every active,
// enabled collider has a body that follows its transform. At the physics step of each frame the
// bodies are moved to their transforms and trigger contacts are found and delivered (see
// TriggerContacts for the rules). Contacts are found every frame, whatever the time scale: the
// physics only detects, so a frozen game with nothing moving simply finds nothing new.
//
// Queries see colliders as they stand at the moment of the call:
// - colliders that move with a kinematic or dynamic Rigidbody2D are brought up to date before
//   every query, so a script that moves one and then queries sees the new place;
// - static colliders (no Rigidbody2D, or a static one) are expected to stay put and catch up at
//   the physics step; one found to have moved is followed like a moving one from then on. After
//   moving a static collider for the first time, syncTransforms() makes it count at once;
// - a collider leaves every query the moment its object is destroyed or deactivated or it is
//   disabled; new colliders count from the moment their creation batch closes.
// Triggers are found by queries like any other collider.
//
// What it costs: the engine's list of changed transforms (TransformChanges) tells which bodies
// may be behind, so a query or a step looks only at the bodies at or below a transform that
// changed since the last look. Bodies nothing moved, static ones above all, cost nothing after
// they are placed.
//
// Result order, the same on every run: overlap queries give the nearest collider first (the
// distance from the query's centre to the collider's outline, 0 when the collider covers the
// centre); box-casts give the first collider met first; ties go by Collider2D::Order. Collider
// pointers stay valid to the end of the frame; a script that destroys things while walking a
// result should skip colliders whose object is gone.
class Physics2D : public EngineSystem {
public:
    static constexpr FrameSlot frameSlot = FrameSlot::Physics;
    explicit Physics2D(Engine& engine);
    ~Physics2D() override;

    // The physics of `engine`, added on first use so that neither builders nor tests have to.
    static Physics2D& of(Engine& engine);

    std::vector<Collider2D*> overlapCircleAll(Vector2 centre, float radius);
    Collider2D* overlapCircle(Vector2 centre, float radius);
    // A box of `size` centred on `centre`, turned by `angleDegrees` about z.
    std::vector<Collider2D*> overlapBoxAll(Vector2 centre, Vector2 size, float angleDegrees = 0);
    Collider2D* overlapBox(Vector2 centre, Vector2 size, float angleDegrees = 0);
    std::vector<Collider2D*> overlapPointAll(Vector2 point);
    Collider2D* overlapPoint(Vector2 point);
    // Slides the box from `origin` along `direction` for `distance` (finite) units and reports
    // every collider it meets; colliders it overlaps at the start are met at distance 0.
    std::vector<CastHit2D> boxCastAll(Vector2 origin, Vector2 size, float angleDegrees, Vector2 direction,
                                      float distance);
    std::optional<CastHit2D> boxCast(Vector2 origin, Vector2 size, float angleDegrees, Vector2 direction,
                                     float distance);

    // Brings every body, static ones included, up to date with its transform now.
    void syncTransforms();

    std::size_t colliderCount() const { return bodies_.size(); }
    std::size_t triggerPairCount() const { return triggers_.size(); }
    // The Box2D world itself, for tools and benchmarks; scripts use the queries above.
    b2World& box2dWorld() { return *world_; }

    void sceneUnloading(Engine&) override;
    void simulate(Engine&) override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    class ContactFilter;
    class ContactEvents;
    struct Hit {
        Collider2D* collider = nullptr;
        float distance = 0;
        Vector2 point, normal; // box-casts only
    };

    void add(Collider2D& collider);
    void remove(Collider2D& collider); // with exit callbacks
    void forget(Collider2D& collider); // without callbacks
    void shapeChanged(Collider2D& collider);
    void rigidbodyChanged(GameObject& object);

    void prepareQuery();
    void syncMovedWatched();
    template <class Visit>
    void forEachBodyAtOrBelow(const Transform& top, Visit&& visit);
    void syncAndFollow(ColliderBody& body);
    void applyRigidbodyChanges();
    void buildPending();
    void markPending(ColliderBody& body);
    void watch(ColliderBody& body);
    void drop(ColliderBody& body);
    void newWorld();
    std::vector<TriggerContacts::Touch> touchingTriggerPairs() const;
    void deliverContactChanges();
    static bool mayTouch(const Collider2D& a, const Collider2D& b);

    template <class Test>
    std::vector<Hit>& collect(Vector2 lower, Vector2 upper, Test&& test);
    static std::vector<Collider2D*> collidersOf(const std::vector<Hit>& hits);

    Engine& engine_;
    std::unique_ptr<ContactFilter> filter_;
    std::unique_ptr<ContactEvents> events_;
    // After a new world, the first step compares every touching pair with those known, since the
    // old world's contacts went without a word.
    bool recount_ = false;
    std::unique_ptr<b2World> world_;
    TriggerContacts triggers_;
    std::vector<std::unique_ptr<ColliderBody>> bodies_; // every collider in the world
    // Every body by its collider's transform: a look syncs only those at or below a transform
    // that changed since the last look.
    std::unordered_multimap<const Transform*, ColliderBody*> bodiesAt_;
    // Static bodies under a change that a query passed over: they catch up at the step.
    std::vector<ColliderBody*> behind_;
    std::vector<ColliderBody*> pending_; // to build at the next sync
    std::vector<Handle<GameObject>> rigidbodyChanges_;
    std::vector<Hit> hits_; // reused by every query
    std::uint64_t joined_ = 0;
};

} // namespace engine
