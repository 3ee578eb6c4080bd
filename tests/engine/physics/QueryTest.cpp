#include "PhysicsFixture.hpp"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <limits>

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class QueryTest : public PhysicsFixture {};

// A little scene with ties and near misses; built again in a second engine to compare runs.
void buildCrowd(Engine& e) {
    Engine::CreationBatch batch(e);
    auto add = [&](const char* name, Vector2 at, float radius, bool trigger) {
        auto& object = e.createObject(name);
        object.transform().setPosition(at);
        auto& c = object.addComponent<CircleCollider2D>();
        c.setRadius(radius);
        c.setIsTrigger(trigger);
    };
    add("far", {2.5f, 0}, 0.5f, false);    // 2.0 from the centre
    add("coverB", {0.2f, 0}, 0.5f, false); // covers the centre
    add("near", {0, -1.5f}, 0.5f, true);   // 1.0, a trigger
    add("coverA", {-0.1f, 0}, 0.5f, true); // covers the centre too, created after coverB
    add("outside", {0, 3}, 0.5f, false);   // 2.5: out of reach
    auto& wall = e.createObject("wall");
    wall.transform().setPosition({-1.7f, 0});
    wall.addComponent<BoxCollider2D>().setSize({1, 4}); // 1.2 from the centre
}

TEST_F(QueryTest, OverlapsComeNearestFirstThenInCreationOrderOnEveryRun) {
    buildCrowd(engine);
    const auto first = names(physics().overlapCircleAll({0, 0}, 2.1f));
    EXPECT_THAT(first, ElementsAre("coverB", "coverA", "near", "wall", "far"));
    EXPECT_EQ(physics().overlapCircle({0, 0}, 2.1f)->gameObject().name(), "coverB");
    EXPECT_THAT(names(physics().overlapBoxAll({0, 0}, {4.2f, 4.2f})),
                ElementsAre("coverB", "coverA", "near", "wall", "far"));
    EXPECT_THAT(names(physics().overlapPointAll({0, 0})), ElementsAre("coverB", "coverA"));

    Engine again{EngineSettings{{}, 7, nullptr, nullptr, {}}};
    buildCrowd(again);
    again.runFrames(3, dt);
    EXPECT_EQ(names(Physics2D::of(again).overlapCircleAll({0, 0}, 2.1f)), first);
}

TEST_F(QueryTest, QueriesSeeObjectsMovedInTheSameFrame) {
    auto& mover = circle("mover", {0, 0}, 0.5f, false, BodyType::Kinematic);
    auto& rider = circle("rider", {0, 0}, 0.25f);
    rider.transform().setParent(&mover.transform(), false); // a child moves with its rigid body
    rider.transform().setLocalPosition({0, 1});
    auto& post = box("post", {0, 0});
    frames(1);

    mover.transform().setPosition({10, 0});
    EXPECT_THAT(names(physics().overlapPointAll({10, 0})), ElementsAre("mover"));
    EXPECT_THAT(names(physics().overlapPointAll({10, 1})), ElementsAre("rider"));

    post.transform().setPosition({20, 0}); // static colliders are checked at the physics step ...
    physics().syncTransforms();            // ... or when asked
    EXPECT_THAT(names(physics().overlapPointAll({20, 0})), ElementsAre("post"));
    post.transform().setPosition({30, 0}); // ... and followed at once once they have moved
    EXPECT_THAT(names(physics().overlapPointAll({30, 0})), ElementsAre("post"));
}

// Only transforms that changed are looked at before a query, so a move of any ancestor, a move
// after an earlier query in the same frame and a change of parent must all still reach the body.
TEST_F(QueryTest, QueriesFollowMovesOfAncestorsAndNewParents) {
    auto& world = engine.createObject("world");
    auto& group = engine.createObject("group", &world.transform());
    auto& walker = circle("walker", {0, 0}, 0.25f, false, BodyType::Kinematic);
    walker.transform().setParent(&group.transform(), false);
    auto& other = engine.createObject("other");
    frames(1);

    world.transform().setPosition({10, 0}); // two levels above the collider
    EXPECT_THAT(names(physics().overlapPointAll({10, 0})), ElementsAre("walker"));
    group.transform().translate({0, 5});
    EXPECT_THAT(names(physics().overlapPointAll({10, 5})), ElementsAre("walker"));
    EXPECT_THAT(names(physics().overlapPointAll({10, 5})), ElementsAre("walker")); // nothing new

    frames(1);
    other.transform().setPosition({-20, 0});
    walker.transform().setParent(&other.transform(), false); // now at (-20, 0)
    EXPECT_THAT(names(physics().overlapPointAll({-20, 0})), ElementsAre("walker"));
    EXPECT_THAT(physics().overlapPointAll({10, 5}), IsEmpty());
    world.transform().setPosition({0, 0}); // the old parent no longer carries it
    other.transform().rotate({0, 0, 90});
    walker.transform().setLocalPosition({1, 0}); // turned with its parent: (-20, 1)
    EXPECT_THAT(names(physics().overlapPointAll({-20, 1})), ElementsAre("walker"));
}

// A static collider below a moving parent: the physics step follows the parent's move, so a
// query after the step finds the child at its new place; before the step it is where it was.
TEST_F(QueryTest, AMovedParentCarriesItsStaticChildsBodyAtTheStep) {
    auto& block = engine.createObject("block");
    auto& sign = box("sign", {0, 0});
    sign.transform().setParent(&block.transform(), false);
    sign.transform().setLocalPosition({0, 1});
    frames(1);
    EXPECT_THAT(names(physics().overlapPointAll({0, 1})), ElementsAre("sign"));

    block.transform().setPosition({5, 0});
    EXPECT_THAT(names(physics().overlapPointAll({0, 1})), ElementsAre("sign")) << "static: until the step";
    frames(1);
    EXPECT_THAT(physics().overlapPointAll({0, 1}), IsEmpty());
    EXPECT_THAT(names(physics().overlapPointAll({5, 1})), ElementsAre("sign"));

    block.transform().rotate({0, 0, 90}); // the child swings round to (4, 0)
    frames(1);
    EXPECT_THAT(names(physics().overlapPointAll({4, 0})), ElementsAre("sign"));
}

struct TurnCase {
    Vector2 point;
    bool straightHits, turnedHits;
};

// A 3 x 0.5 bar at the origin, turned by 45 degrees: as a query box, and as a collider.
constexpr TurnCase turnCases[] = {
    {{0.9f, 0.9f}, false, true}, // on the diagonal: only the turned bar reaches it
    {{1.4f, 0}, true, false},    // at the end of the long side: only the straight one does
    {{-1, -1}, false, true},
};

TEST_F(QueryTest, ATurnedBoxHitsWhatAStraightOneMisses) {
    auto contains = [](const std::vector<Collider2D*>& found, GameObject& object) {
        return std::find(found.begin(), found.end(), object.getComponent<Collider2D>()) != found.end();
    };
    for (const TurnCase& c : turnCases) {
        auto& dot = circle("dot", c.point, 0.1f);
        EXPECT_EQ(contains(physics().overlapBoxAll({0, 0}, {3, 0.5f}), dot), c.straightHits);
        EXPECT_EQ(contains(physics().overlapBoxAll({0, 0}, {3, 0.5f}, 45), dot), c.turnedHits);
        engine.destroy(dot);
    }

    auto& bar = box("bar", {0, 0}, {3, 0.5f});
    for (const TurnCase& c : turnCases) {
        bar.transform().setEulerAngles({0, 0, 0});
        physics().syncTransforms();
        EXPECT_EQ(physics().overlapCircle(c.point, 0.1f) != nullptr, c.straightHits);
        bar.transform().setEulerAngles({0, 0, 45});
        physics().syncTransforms();
        EXPECT_EQ(physics().overlapCircle(c.point, 0.1f) != nullptr, c.turnedHits);
    }
}

struct CastCase {
    const char* what;
    Vector2 origin, size;
    float angle;
    Vector2 direction;
    float distance;
    std::optional<float> hitAt; // nothing: no hit
    Vector2 point;              // only its coordinate along the cast is fixed
};

// The target is a 2 x 2 box at the origin, and a circle of radius 1 at (0, 10).
const CastCase castCases[] = {
    {"face on", {-5, 0}, {1, 1}, 0, {1, 0}, 10, 3.5f, {-1, 0}},
    {"short of it", {-5, 0}, {1, 1}, 0, {1, 0}, 3.4f, std::nullopt, {}},
    {"turned box, corner first", {-5, 0}, {1, 1}, 45, {2, 0}, 10, 4 - std::sqrt(0.5f), {-1, 0}},
    {"down onto the circle", {0, 15}, {1, 1}, 0, {0, -1}, 10, 3.5f, {0, 11}},
    {"started inside", {0.5f, 0}, {1, 1}, 0, {1, 0}, 10, 0.0f, {0.5f, 0}},
    {"passes beside", {-5, 2}, {1, 1}, 0, {1, 0}, 10, std::nullopt, {}},
};

TEST_F(QueryTest, BoxCastsReportTheDistanceTravelledToTheFirstTouch) {
    box("block", {0, 0}, {2, 2});
    circle("ball", {0, 10}, 1);
    for (const CastCase& c : castCases) {
        SCOPED_TRACE(c.what);
        const auto hit = physics().boxCast(c.origin, c.size, c.angle, c.direction, c.distance);
        ASSERT_EQ(hit.has_value(), c.hitAt.has_value());
        if (!hit)
            continue;
        EXPECT_NEAR(hit->distance, *c.hitAt, 1e-4f);
        EXPECT_NEAR(hit->fraction, *c.hitAt / c.distance, 1e-4f);
        const Vector2 along = c.direction.normalized(); // where the face met lies; across it, anywhere
        EXPECT_NEAR(Vector2::dot(hit->point, along), Vector2::dot(c.point, along), 1e-3f);
    }
    const auto all = physics().boxCastAll({0, -5}, {1, 1}, 0, {0, 1}, 20);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->gameObject().name(), "block");
    EXPECT_NEAR(all[1].distance, 13.5f, 1e-4f);
    EXPECT_NEAR(all[1].normal.y, -1, 1e-4f);
}

TEST_F(QueryTest, CollidersScaleAndTurnWithTheirObject) {
    auto& holder = engine.createObject("holder");
    holder.transform().setLocalScale({2, 3, 1});
    auto& crate = box("crate", {0, 0});
    crate.transform().setParent(&holder.transform(), false);
    crate.getComponent<BoxCollider2D>()->setOffset({1, 0}); // 2 units right once scaled
    auto& ball = circle("ball", {0, 0}, 0.5f);
    ball.transform().setParent(&holder.transform(), false);
    ball.transform().setLocalPosition({5, 0});
    physics().syncTransforms();

    EXPECT_THAT(names(physics().overlapPointAll({2.9f, 1.4f})), ElementsAre("crate")) << "2 wide, 3 high";
    EXPECT_THAT(names(physics().overlapPointAll({3.1f, 0})), IsEmpty());
    EXPECT_THAT(names(physics().overlapPointAll({10, 1.4f})), ElementsAre("ball")) << "radius 0.5 x 3";

    holder.transform().setLocalScale({1, 1, 1});
    holder.transform().setEulerAngles({0, 0, 90}); // the offset turns with the object
    physics().syncTransforms();
    EXPECT_THAT(names(physics().overlapPointAll({0, 1})), ElementsAre("crate"));
    EXPECT_THAT(names(physics().overlapPointAll({2.9f, 1.4f})), IsEmpty());

    crate.getComponent<BoxCollider2D>()->setSize({1, 4}); // along the world's x after the turn
    EXPECT_THAT(names(physics().overlapPointAll({-1.9f, 1})), ElementsAre("crate"));
}

TEST_F(QueryTest, NonsenseInQueriesOrTransformsFindsNothingAndBreaksNothing) {
    box("crate", {0, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THAT(physics().overlapCircleAll({0, 0}, nan), IsEmpty());
    EXPECT_THAT(physics().overlapCircleAll({0, 0}, -1), IsEmpty());
    EXPECT_THAT(physics().overlapBoxAll({nan, 0}, {1, 1}), IsEmpty());
    EXPECT_THAT(physics().boxCastAll({0, 0}, {1, 1}, 0, {1, 0}, std::numeric_limits<float>::infinity()),
                IsEmpty());
    EXPECT_EQ(physics().boxCastAll({0, 0}, {1, 1}, 0, {0, 0}, 5).size(), 1u)
        << "no direction: only the overlap";

    box("flat", {5, 0}).transform().setLocalScale({0, 0, 1}); // scaled to a point, and still a point
    frames(1);
    EXPECT_THAT(names(physics().overlapCircleAll({5.4f, 0}, 0.5f)), ElementsAre("flat"));
    EXPECT_THAT(names(physics().overlapCircleAll({5.6f, 0}, 0.5f)), IsEmpty());

    auto& lost = box("lost", {0, 0});
    lost.transform().setPosition({nan, 0});
    frames(2);
    EXPECT_THAT(names(physics().overlapCircleAll({0, 0}, 1)), ElementsAre("crate"));
    EXPECT_EQ(capture->count("non-finite"), 1u) << "reported once";
    lost.transform().setPosition({0, 0});
    frames(1);
    EXPECT_EQ(physics().overlapCircleAll({0, 0}, 1).size(), 2u);
}

} // namespace
