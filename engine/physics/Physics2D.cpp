#include "engine/physics/Physics2D.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Box2dShape.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/ColliderBody.hpp"
#include "engine/physics/ShapeTests.hpp"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

b2Vec2 toB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 fromB2(b2Vec2 v) {
    return {v.x, v.y};
}
bool finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}
Vector2 magnitudes(Vector2 v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}

b2Transform placedAt(Vector2 position) {
    b2Transform transform;
    transform.Set(toB2(position), 0);
    return transform;
}

template <class T>
T firstOr(const std::vector<T>& list, T none) {
    return list.empty() ? none : list.front();
}

} // namespace

// Box2D asks this when two fixtures' boxes first meet: only pairs that can report a trigger
// contact are worth following.
class Physics2D::ContactFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return mayTouch(ColliderBody::colliderOf(*a), ColliderBody::colliderOf(*b));
    }
};

// Box2D tells when a contact starts or stops touching, in a step or when a body goes, so a step
// costs what changed rather than every pair that touches. The colliders of an ending contact may
// be gone by the time the step looks, so what is kept of them is their order.
class Physics2D::ContactEvents : public b2ContactListener {
public:
    struct Event {
        TriggerContacts::Touch touch; // read only for contacts that began, within the step
        Collider2D::Order first, second;
        bool touching;
    };
    void BeginContact(b2Contact* contact) override { record(*contact, true); }
    void EndContact(b2Contact* contact) override { record(*contact, false); }

    bool listening = true;
    std::vector<Event> events;

private:
    void record(b2Contact& contact, bool touching) {
        if (!listening)
            return;
        Collider2D* a = &ColliderBody::colliderOf(*contact.GetFixtureA());
        Collider2D* b = &ColliderBody::colliderOf(*contact.GetFixtureB());
        if (b->order() < a->order())
            std::swap(a, b);
        events.push_back({{a, b}, a->order(), b->order(), touching});
    }
};

bool Physics2D::mayTouch(const Collider2D& a, const Collider2D& b) {
    if (!a.isTrigger() && !b.isTrigger())
        return false;
    Rigidbody2D* body = a.body_->rigidbody();
    return !body || body != b.body_->rigidbody(); // the parts of one body never touch each other
}

Physics2D::Physics2D(Engine& engine)
    : engine_(engine), filter_(std::make_unique<ContactFilter>()), events_(std::make_unique<ContactEvents>()),
      triggers_(engine) {
    newWorld();
}

Physics2D::~Physics2D() {
    events_->listening = false;
    for (auto& body : bodies_) {
        body->collider().physics_ = nullptr;
        body->collider().body_ = nullptr;
        body->lose();
    }
}

Physics2D& Physics2D::of(Engine& engine) {
    if (auto* physics = engine.system<Physics2D>())
        return *physics;
    return engine.addSystem<Physics2D>(engine);
}

void Physics2D::newWorld() {
    events_->listening = false; // the old world goes without telling
    world_ = std::make_unique<b2World>(b2Vec2(0, 0));
    world_->SetContactFilter(filter_.get());
    world_->SetContactListener(events_.get());
    events_->listening = true;
    events_->events.clear();
    world_->SetContinuousPhysics(false);
}

// --- Membership -----------------------------------------------------------------------------

void Physics2D::add(Collider2D& collider) {
    collider.physics_ = this;
    if (collider.order_.joined == 0)
        collider.order_ = {collider.gameObject().creationOrder(), ++joined_};
    auto body = std::make_unique<ColliderBody>(collider);
    body->index = bodies_.size();
    collider.body_ = body.get();
    bodiesAt_.emplace(&body->transform(), body.get());
    bodies_.push_back(std::move(body));
    markPending(*collider.body_);
}

void Physics2D::remove(Collider2D& collider) {
    drop(*collider.body_);
    // The body is gone before any exit is delivered, so a script that queries from its exit
    // callback no longer finds the collider that left.
    triggers_.leave(collider);
}

void Physics2D::forget(Collider2D& collider) {
    drop(*collider.body_);
    triggers_.forget(collider);
}

void Physics2D::drop(ColliderBody& body) {
    body.destroy(*world_);
    if (body.pending)
        std::erase(pending_, &body);
    if (body.behind)
        std::erase(behind_, &body);
    auto [first, last] = bodiesAt_.equal_range(&body.transform());
    for (auto it = first; it != last; ++it)
        if (it->second == &body) {
            bodiesAt_.erase(it);
            break;
        }
    body.collider().physics_ = nullptr;
    body.collider().body_ = nullptr;
    const std::size_t index = body.index;
    if (index + 1 != bodies_.size()) {
        std::swap(bodies_[index], bodies_.back());
        bodies_[index]->index = index;
    }
    bodies_.pop_back(); // frees `body`
}

void Physics2D::shapeChanged(Collider2D& collider) {
    collider.body_->invalidate();
    markPending(*collider.body_);
}

void Physics2D::rigidbodyChanged(GameObject& object) {
    rigidbodyChanges_.emplace_back(object);
}

void Physics2D::markPending(ColliderBody& body) {
    if (!body.pending) {
        body.pending = true;
        pending_.push_back(&body);
    }
}

void Physics2D::watch(ColliderBody& body) {
    body.watched = true;
}

// --- Keeping bodies on their transforms ---------------------------------------------------

void Physics2D::applyRigidbodyChanges() {
    std::vector<Handle<GameObject>> changes;
    changes.swap(rigidbodyChanges_);
    for (const Handle<GameObject>& object : changes)
        if (object)
            for (Collider2D* collider : object->getComponentsInChildren<Collider2D>(true))
                if (collider->body_) {
                    collider->body_->invalidate();
                    markPending(*collider->body_);
                }
}

void Physics2D::buildPending() {
    for (ColliderBody* body : pending_) {
        body->pending = false;
        body->sync(*world_);
        if (body->moving())
            watch(*body);
    }
    pending_.clear();
}

void Physics2D::prepareQuery() {
    applyRigidbodyChanges();
    buildPending();
    syncMovedWatched();
}

// Every body was in step with its transform when it was built, and again at every look since,
// so only those at or below a transform changed since the last look can be behind. A query
// brings the moving ones up to date; the static ones wait for the physics step, as they always
// have, on a list of their own.
void Physics2D::syncMovedWatched() {
    engine_.transformChanges().take([this](const Transform& changed) {
        forEachBodyAtOrBelow(changed, [this](ColliderBody& body) {
            if (body.watched) {
                body.sync(*world_);
            } else if (!body.behind) {
                body.behind = true;
                behind_.push_back(&body);
            }
        });
    });
}

template <class Visit>
void Physics2D::forEachBodyAtOrBelow(const Transform& top, Visit&& visit) {
    auto [first, last] = bodiesAt_.equal_range(&top);
    for (auto it = first; it != last; ++it)
        visit(*it->second);
    for (const Transform* child : top.children())
        forEachBodyAtOrBelow(*child, visit);
}

void Physics2D::syncAndFollow(ColliderBody& body) {
    if (body.sync(*world_) != ColliderBody::Sync::Unchanged)
        watch(body); // a static collider that moved once may well move again
}

void Physics2D::syncTransforms() {
    applyRigidbodyChanges();
    buildPending();
    if (!bodiesAt_.empty())
        engine_.transformChanges().take([this](const Transform& changed) {
            forEachBodyAtOrBelow(changed, [this](ColliderBody& body) { syncAndFollow(body); });
        });
    else
        engine_.transformChanges().clear();
    for (ColliderBody* body : behind_) {
        body->behind = false;
        syncAndFollow(*body);
    }
    behind_.clear();
}

// --- The physics step ---------------------------------------------------------------------

void Physics2D::simulate(Engine&) {
    syncTransforms();
    // A step of zero time finds new pairs and tests every pair for overlap, but integrates
    // nothing: bodies stay exactly where their transforms put them.
    world_->Step(0, 1, 1);
    deliverContactChanges();
}

// The last word on each pair counts: a body rebuilt (a new shape, scale or parent) ends its
// contacts and begins them again in the next step, which is no change at all.
void Physics2D::deliverContactChanges() {
    std::vector<ContactEvents::Event> events;
    events.swap(events_->events);
    if (recount_) {
        recount_ = false;
        triggers_.update(touchingTriggerPairs());
        return;
    }
    if (events.empty())
        return;
    auto key = [](const ContactEvents::Event& e) { return std::pair(e.first, e.second); };
    std::stable_sort(events.begin(), events.end(),
                     [&](const auto& a, const auto& b) { return key(a) < key(b); });
    std::vector<TriggerContacts::Touch> begun;
    std::vector<TriggerContacts::Parting> ended;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (i + 1 < events.size() && key(events[i + 1]) == key(events[i]))
            continue;
        const ContactEvents::Event& last = events[i];
        if (last.touching && mayTouch(*last.touch.first, *last.touch.second))
            begun.push_back(last.touch);
        else
            ended.push_back({last.first, last.second});
    }
    triggers_.change(std::move(begun), std::move(ended));
}

std::vector<TriggerContacts::Touch> Physics2D::touchingTriggerPairs() const {
    std::vector<TriggerContacts::Touch> touching;
    for (const b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching())
            continue;
        Collider2D* a = &ColliderBody::colliderOf(*contact->GetFixtureA());
        Collider2D* b = &ColliderBody::colliderOf(*contact->GetFixtureB());
        if (!mayTouch(*a, *b)) // a trigger flag may have changed since Box2D made the pair
            continue;
        if (b->order() < a->order())
            std::swap(a, b);
        touching.push_back({a, b});
    }
    return touching;
}

void Physics2D::sceneUnloading(Engine&) {
    // The old scene's colliders are about to be destroyed with it: they leave without callbacks.
    // Pairs of two survivors stay, so they are not entered a second time in the new world.
    auto survives = [](const Collider2D& collider) {
        return collider.transform().root().gameObject().survivesLoads();
    };
    triggers_.forgetAllBut(survives);
    for (auto& body : bodies_)
        body->lose();
    newWorld();
    recount_ = true;
    std::vector<std::unique_ptr<ColliderBody>> old;
    old.swap(bodies_);
    bodiesAt_.clear();
    behind_.clear();
    pending_.clear();
    for (auto& body : old) {
        Collider2D& collider = body->collider();
        if (!survives(collider)) {
            collider.physics_ = nullptr;
            collider.body_ = nullptr;
            continue;
        }
        body->pending = body->watched = body->behind = false;
        body->index = bodies_.size();
        bodiesAt_.emplace(&body->transform(), body.get());
        markPending(*body);
        bodies_.push_back(std::move(body));
    }
}

// --- Queries --------------------------------------------------------------------------------

template <class Test>
std::vector<Physics2D::Hit>& Physics2D::collect(Vector2 lower, Vector2 upper, Test&& test) {
    struct Visitor : b2QueryCallback {
        Visitor(std::vector<Hit>& hits, Test& test) : hits(hits), test(test) {}
        bool ReportFixture(b2Fixture* fixture) override {
            // Every fixture belongs to a collider that is active and enabled: colliders leave the
            // world in onDisable, so there is nothing to check here.
            Collider2D& collider = ColliderBody::colliderOf(*fixture);
            Hit hit;
            if (test(*fixture, hit)) {
                hit.collider = &collider;
                hits.push_back(hit);
            }
            return true;
        }
        std::vector<Hit>& hits;
        Test& test;
    } visitor(hits_, test);

    hits_.clear();
    b2AABB box;
    box.lowerBound = toB2(lower);
    box.upperBound = toB2(upper);
    world_->QueryAABB(&visitor, box);
    std::sort(hits_.begin(), hits_.end(), [](const Hit& a, const Hit& b) {
        if (a.distance != b.distance)
            return a.distance < b.distance;
        return a.collider->order() < b.collider->order();
    });
    return hits_;
}

std::vector<Collider2D*> Physics2D::collidersOf(const std::vector<Hit>& hits) {
    std::vector<Collider2D*> colliders;
    colliders.reserve(hits.size());
    for (const Hit& hit : hits)
        colliders.push_back(hit.collider);
    return colliders;
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vector2 centre, float radius) {
    prepareQuery();
    if (!finite(centre) || !std::isfinite(radius) || radius < 0)
        return {};
    const Vector2 reach(radius, radius);
    return collidersOf(collect(centre - reach, centre + reach, [&](const b2Fixture& fixture, Hit& hit) {
        hit.distance = shapetests::distanceFromPoint(toB2(centre), *fixture.GetShape(),
                                                     fixture.GetBody()->GetTransform());
        return hit.distance <= radius;
    }));
}

Collider2D* Physics2D::overlapCircle(Vector2 centre, float radius) {
    return firstOr<Collider2D*>(overlapCircleAll(centre, radius), nullptr);
}

std::vector<Collider2D*> Physics2D::overlapBoxAll(Vector2 centre, Vector2 size, float angleDegrees) {
    prepareQuery();
    if (!finite(centre) || !finite(size) || !std::isfinite(angleDegrees))
        return {};
    const Box2dShape box = Box2dShape::box(centre, magnitudes(size) / 2, radians(angleDegrees));
    b2Transform identity;
    identity.SetIdentity();
    const b2AABB bounds = box.bounds(identity);
    return collidersOf(collect(
        fromB2(bounds.lowerBound), fromB2(bounds.upperBound), [&](const b2Fixture& fixture, Hit& hit) {
            const b2Transform& placed = fixture.GetBody()->GetTransform();
            if (!shapetests::overlap(box.get(), identity, *fixture.GetShape(), placed))
                return false;
            hit.distance = shapetests::distanceFromPoint(toB2(centre), *fixture.GetShape(), placed);
            return true;
        }));
}

Collider2D* Physics2D::overlapBox(Vector2 centre, Vector2 size, float angleDegrees) {
    return firstOr<Collider2D*>(overlapBoxAll(centre, size, angleDegrees), nullptr);
}

std::vector<Collider2D*> Physics2D::overlapPointAll(Vector2 point) {
    prepareQuery();
    if (!finite(point))
        return {};
    return collidersOf(collect(
        point, point, [&](const b2Fixture& fixture, Hit&) { return fixture.TestPoint(toB2(point)); }));
}

Collider2D* Physics2D::overlapPoint(Vector2 point) {
    return firstOr<Collider2D*>(overlapPointAll(point), nullptr);
}

std::vector<CastHit2D> Physics2D::boxCastAll(Vector2 origin, Vector2 size, float angleDegrees,
                                             Vector2 direction, float distance) {
    prepareQuery();
    if (!finite(origin) || !finite(size) || !std::isfinite(angleDegrees) || !finite(direction) ||
        !std::isfinite(distance))
        return {};
    const Vector2 unit = direction.normalized();
    const float reach = unit == Vector2{} ? 0.0f : std::max(distance, 0.0f);
    const Box2dShape box = Box2dShape::box({}, magnitudes(size) / 2, radians(angleDegrees));
    const b2Transform start = placedAt(origin);
    const b2AABB from = box.bounds(start), to = box.bounds(placedAt(origin + unit * reach));
    const Vector2 lower(std::min(from.lowerBound.x, to.lowerBound.x),
                        std::min(from.lowerBound.y, to.lowerBound.y));
    const Vector2 upper(std::max(from.upperBound.x, to.upperBound.x),
                        std::max(from.upperBound.y, to.upperBound.y));

    const auto& hits = collect(lower, upper, [&](const b2Fixture& fixture, Hit& hit) {
        const b2Transform& placed = fixture.GetBody()->GetTransform();
        if (shapetests::overlap(box.get(), start, *fixture.GetShape(), placed)) {
            hit.point = origin;
            hit.normal = -unit;
            return true;
        }
        if (reach == 0)
            return false;
        auto contact = shapetests::cast(box.get(), start, toB2(unit), reach, *fixture.GetShape(), placed);
        if (!contact)
            return false;
        hit.distance = contact->distance;
        hit.point = fromB2(contact->point);
        hit.normal = fromB2(contact->normal);
        return true;
    });

    std::vector<CastHit2D> result;
    result.reserve(hits.size());
    for (const Hit& hit : hits)
        result.push_back(
            {hit.collider, hit.point, hit.normal, hit.distance, reach > 0 ? hit.distance / reach : 0});
    return result;
}

std::optional<CastHit2D> Physics2D::boxCast(Vector2 origin, Vector2 size, float angleDegrees,
                                            Vector2 direction, float distance) {
    auto hits = boxCastAll(origin, size, angleDegrees, direction, distance);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

} // namespace engine
