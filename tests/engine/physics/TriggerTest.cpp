/*
 * Checks which scripts hear of a trigger contact, how often and in what order. A static zone and a
 * car whose collider sits on a child object carry journal scripts that write into one shared list.
 * The tests move, rebuild, remove or destroy objects, run frames and compare the whole list, so a
 * missing, extra or misplaced callback fails. The list is cleared between stages, which leaves
 * only the callbacks of the change under test.
 */
#include "PhysicsFixture.hpp"

#include <functional>
#include <gmock/gmock.h>

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class TriggerTest : public PhysicsFixture {
protected:
    GameObject* zone = nullptr;
    GameObject* car = nullptr;     // a dynamic body ...
    GameObject* carBody = nullptr; // ... whose collider sits on a child

    // The order of creation is part of the tests: the zone's collider comes before the car's, so
    // the zone's scripts are told first. Two journals on the zone show that every script of an
    // object is called, in the order they were added.
    void SetUp() override {
        zone = &box("zone", {0, 0}, {2, 2}, true);
        zone->addComponent<TriggerJournal>(journal, "zoneA");
        zone->addComponent<TriggerJournal>(journal, "zoneB");
        Engine::CreationBatch batch(engine);
        car = &engine.createObject("car");
        car->addComponent<Rigidbody2D>();
        car->addComponent<TriggerJournal>(journal, "car");
        // The child has no rigid body of its own, so its collider belongs to the car's body and
        // contacts are reported to both objects.
        carBody = &engine.createObject("carBody", &car->transform());
        carBody->addComponent<CircleCollider2D>().setRadius(0.5f);
        carBody->addComponent<TriggerJournal>(journal, "carBody");
        // The circle's edge starts at 4.5 and the zone ends at x = 1, so no test begins with a
        // contact.
        car->transform().setPosition({5, 0});
    }
    void driveTo(Vector2 position) { car->transform().setPosition(position); }
};

TEST_F(TriggerTest, BeginAndEndComeOncePerPairToTheScriptsOfBothObjects) {
    // It covers x from 2.5 to 3.5, so the first drive to (3, 0) puts the car right on it.
    box("wall", {3, 0}, {1, 1});         // not a trigger: the car passes it without a word
    box("sign", {-1, -1}, {1, 1}, true); // static like the zone: static pairs never touch
    // The sign overlaps the zone from the start, so an enter between the two static triggers would
    // show up in these frames.
    frames(2);
    ASSERT_THAT(journal, IsEmpty());

    driveTo({3, 0});
    frames(1);
    driveTo({1.4f, 0}); // the circle's edge is 0.1 inside the zone
    frames(3);
    // The car object was created before carBody but hears after it: the collider's own object
    // comes first, then the object with the rigid body.
    EXPECT_THAT(journal, ElementsAre("zoneA enter carBody", "zoneB enter carBody", "carBody enter zone",
                                     "car enter zone"))
        << "the zone was created first; the rigid body's object hears about its child's collider";

    journal.clear();
    driveTo({0.5f, 0.5f});
    frames(2);
    EXPECT_THAT(journal, IsEmpty()) << "moving about inside says nothing";

    // The circle's edge is at 1.6 - 0.5 = 1.1, which is 0.1 beyond the zone.
    driveTo({1.6f, 0}); // moved by its transform to just outside
    frames(3);
    EXPECT_THAT(journal, ElementsAre("zoneA exit carBody", "zoneB exit carBody", "carBody exit zone",
                                     "car exit zone"));
}

// A change of shape, scale or trigger flag builds the collider's body anew, which ends its
// contacts and begins them again: a pair that still touches says nothing, one that no longer
// does ends, wherever in the frame the body was rebuilt (a query rebuilds it too).
TEST_F(TriggerTest, ABodyBuiltAnewEndsOnlyThePairsItNoLongerTouches) {
    driveTo({1.4f, 0});
    frames(2);
    ASSERT_THAT(journal, ::testing::Contains("car enter zone"));
    journal.clear();

    carBody->getComponent<CircleCollider2D>()->setRadius(0.6f); // still touching
    // Nothing is at (9, 9). The query is made only for its side effect of rebuilding the changed
    // collider outside the physics step.
    physics().overlapPointAll({9, 9});                          // rebuilt here, before the step
    frames(2);
    EXPECT_THAT(journal, IsEmpty());

    // At half scale the zone ends at x = 0.5, while the circle of radius 0.6 around 1.4 reaches
    // down to 0.8: a gap of 0.3.
    zone->transform().setLocalScale({0.5f, 0.5f, 1}); // the zone shrinks away from the car
    frames(2);
    EXPECT_THAT(journal, ElementsAre("zoneA exit carBody", "zoneB exit carBody", "carBody exit zone",
                                     "car exit zone"));
    journal.clear();
    // Neither side is a trigger any more, so even a car placed in the middle of the zone causes no
    // callback.
    zone->getComponent<BoxCollider2D>()->setIsTrigger(false); // rebuilt, and no pair can begin
    driveTo({0, 0});
    frames(2);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(TriggerTest, OneStepDeliversEveryEndBeforeEveryBeginInColliderOrder) {
    box("next", {10, 0}, {2, 2}, true).addComponent<TriggerJournal>(journal, "next");
    // It needs a body: without one it would be static like the zone, and the two would never
    // touch.
    auto& other = circle("other", {20, 0}, 0.5f, false, BodyType::Kinematic);
    other.addComponent<TriggerJournal>(journal, "other");
    driveTo({0, 0});
    frames(1);
    journal.clear();

    // Both moves fall into the same step, in which the zone loses carBody and gains other, and
    // carBody gains next.
    driveTo({10, 0});
    other.transform().setPosition({0, 0});
    frames(1);
    // The colliders were created in the order zone, carBody, next, other. So the end comes first,
    // then zone with other, then carBody with next, and within each pair the earlier collider's
    // side is told first.
    EXPECT_THAT(journal,
                ElementsAre("zoneA exit carBody", "zoneB exit carBody", "carBody exit zone", "car exit zone",
                            "zoneA enter other", "zoneB enter other", "other enter zone",
                            "carBody enter next", "car enter next", "next enter carBody"));
}

// One way for the car's collider to leave. The objects are passed in as arguments because the
// parameter values exist before SetUp has created them.
struct Departure {
    const char* name;
    std::function<void(Engine&, GameObject& car, GameObject& carBody)> leave;
    std::function<void(Engine&, GameObject& car, GameObject& carBody)> comeBack; // empty: it can't
};

// WithParamInterface adds the parameter to a fixture that already derives from the test base
// class; TestWithParam would bring in a second base.
class DepartureTest : public TriggerTest, public ::testing::WithParamInterface<Departure> {};

TEST_P(DepartureTest, AColliderThatLeavesIsGoneFromQueriesAtOnceAndOnlyTheSurvivorHearsTheEnd) {
    driveTo({0, 0});
    frames(1);
    journal.clear();

    GetParam().leave(engine, *car, *carBody);
    // No frame runs between leaving and this query, so the collider must be gone without waiting
    // for a physics step.
    EXPECT_THAT(names(physics().overlapCircleAll({0, 0}, 3)), ElementsAre("zone")) << "in the same frame";
    EXPECT_THAT(journal, ElementsAre("zoneA exit carBody", "zoneB exit carBody"))
        << "the other side hears of the end at once; the side that left hears nothing";

    journal.clear();
    // Nothing may arrive late: neither a second exit for the zone nor one for the side that left.
    // The pair count shows that the contact itself has been forgotten too.
    frames(3);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(physics().triggerPairCount(), 0u);

    // A std::function made from nullptr is empty and tests as false, so the two ways that destroy
    // something end here. For the others the return counts as a new contact, and both sides hear
    // the enter again.
    if (GetParam().comeBack) {
        GetParam().comeBack(engine, *car, *carBody);
        frames(1);
        EXPECT_THAT(journal, ElementsAre("zoneA enter carBody", "zoneB enter carBody", "carBody enter zone",
                                         "car enter zone"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DepartureTest,
    ::testing::Values(Departure{"DestroyedObject",
                                [](Engine& e, GameObject& car, GameObject&) { e.destroy(car); }, nullptr},
                      Departure{"DeactivatedObject",
                                [](Engine&, GameObject& car, GameObject&) { car.setActive(false); },
                                [](Engine&, GameObject& car, GameObject&) { car.setActive(true); }},
                      Departure{"DisabledCollider",
                                [](Engine&, GameObject&, GameObject& body) {
                                    body.getComponent<Collider2D>()->setEnabled(false);
                                },
                                [](Engine&, GameObject&, GameObject& body) {
                                    body.getComponent<Collider2D>()->setEnabled(true);
                                }},
                      Departure{"DestroyedCollider",
                                [](Engine& e, GameObject&, GameObject& body) {
                                    // Only the collider goes. The object and its journal script
                                    // live on, and still the script must not hear an exit.
                                    e.destroy(*body.getComponent<Collider2D>());
                                },
                                nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Removes whatever enters, the way a contact check catches what it meets.
class Catcher : public Script {
public:
    void onTriggerEnter2D(Collider2D& other) override {
        // Climbs to the root because the collider may sit on a child, as the car's does;
        // destroying just that object would leave its parent behind.
        engine().destroy(other.transform().root().gameObject());
    }
};

// Goes off at the first touch.
class SelfDestruct : public Script {
public:
    void onTriggerEnter2D(Collider2D&) override { engine().destroy(gameObject()); }
};

TEST_F(TriggerTest, ACallbackMayDestroyTheOtherSideOrItself) {
    {
        // One batch holds everything, so the objects enter the world together, already
        // overlapping, and their contacts begin without any move.
        Engine::CreationBatch batch(engine);
        auto& trap = box("trap", {20, 0}, {2, 2}, true);
        trap.addComponent<TriggerJournal>(journal, "trapA");
        // It stands between the two journals on purpose: trapA has heard the enter when the object
        // is destroyed, and trapB has not yet been called.
        trap.addComponent<Catcher>();
        trap.addComponent<TriggerJournal>(journal, "trapB");
        for (const char* name : {"first", "second"})
            circle(name, {20, 0}, 0.5f, false, BodyType::Dynamic).addComponent<TriggerJournal>(journal, name);
        circle("walker", {-20, 0}, 0.5f, false, BodyType::Dynamic)
            .addComponent<TriggerJournal>(journal, "walker");
        // Created after the walker, so the walker is told first. Then SelfDestruct runs ahead of
        // the mine's own journal, which therefore stays silent.
        auto& mine = box("mine", {-20, 0}, {1, 1}, true);
        mine.addComponent<SelfDestruct>();
        mine.addComponent<TriggerJournal>(journal, "mine");
    }
    frames(2);
    // For each victim trapA hears an enter and, once Catcher has struck, the exit. trapB and the
    // victim's own journal come later in the order, so they hear neither.
    EXPECT_THAT(journal, ElementsAre("trapA enter first", "trapA exit first", "trapA enter second",
                                     "trapA exit second", "walker enter mine", "walker exit mine"))
        << "an enter that ends its pair is matched by an exit for exactly the scripts that heard it";
    EXPECT_EQ(engine.find("first"), nullptr);
    EXPECT_EQ(engine.find("mine"), nullptr);
    EXPECT_THAT(names(physics().overlapCircleAll({20, 0}, 2)), ElementsAre("trap"));
    EXPECT_THAT(names(physics().overlapCircleAll({-20, 0}, 2)), ElementsAre("walker"));
}

TEST_F(TriggerTest, ASceneLoadStartsAFreshWorldAndKeepsTheSurvivors) {
    engine.sceneList().add("first", [this](Engine&) { box("oldZone", {0, 0}, {2, 2}, true); });
    engine.sceneList().add("second", [this](Engine&) {
        box("newZone", {0, 0}, {2, 2}, true).addComponent<TriggerJournal>(journal, "newZone");
    });
    // The collider on the child survives along with the car. The zone from SetUp is not kept and
    // goes with the first load.
    engine.dontDestroyOnLoad(*car);
    auto& escort = circle("escort", {0, 0}, 1, true); // survives too, and touches the car throughout
    escort.addComponent<TriggerJournal>(journal, "escort");
    engine.dontDestroyOnLoad(escort);
    driveTo({0, 0});
    engine.loadScene("first");
    frames(2);
    journal.clear();

    engine.loadScene("second");
    frames(2);
    // The car's collider is older than the new zone, so its side is told first. The escort has no
    // body and is static like the new zone, so those two do not touch.
    EXPECT_THAT(journal, ElementsAre("carBody enter newZone", "car enter newZone", "newZone enter carBody"))
        << "no exit for the old scene's colliders, no second enter between survivors";
    // The three are carBody, escort and newZone; a collider left over from the earlier scenes
    // would raise the count.
    EXPECT_EQ(physics().colliderCount(), 3u);
}

} // namespace
