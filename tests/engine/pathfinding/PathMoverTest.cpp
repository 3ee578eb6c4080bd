/*
 * Drives a mover round a small ring road, frame by frame, and checks where it stops, how fast it
 * goes, when it plans anew and when it reports an arrival. The fixture gives the engine's
 * PathSystem a graph and counts arrivals through the mover's callback; the tests move the target,
 * run frames and read the mover's state. A path asked for in one frame is answered in the next, so
 * the number of frames between a change and a check matters. The last test leaves the ring road
 * and uses two scenes to show what a scene change drops.
 */
#include "engine/pathfinding/PathMover.hpp"

#include "engine/core/EngineFixture.hpp"
#include "engine/pathfinding/PathSystem.hpp"
#include "engine/pathfinding/Seeker.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::GridGraph;
using engine::GridNode;
using engine::PathMover;
using engine::PathSystem;
using engine::Vector2;
using engine::Vector3;

// A ring road around a block, tiles two units apart:
//   (0,8) ... (8,8)
//     .         .
//   (0,0) ... (8,0)
class PathMoverTest : public enginetest::EngineFixture {
protected:
    PathMoverTest() {
        std::vector<Vector2> roads;
        // Five tiles a side, at 0, 2, 4, 6 and 8. Each corner is listed twice, so covering() has
        // to accept duplicates. The nine inner nodes of the 5 x 5 grid are not listed and stay
        // blocked.
        for (int i = 0; i <= 4; ++i) {
            roads.push_back({2.0f * i, 0});
            roads.push_back({2.0f * i, 8});
            roads.push_back({0, 2.0f * i});
            roads.push_back({8, 2.0f * i});
        }
        PathSystem::of(engine).setGraph(GridGraph::covering(roads, 2));

        // The batch stays open to the end of the constructor, so the car has its position, target
        // and callback before it enters the world.
        engine::Engine::CreationBatch batch(engine);
        targetObject = &engine.createObject("Target");
        engine::GameObject& car = engine.createObject("Car");
        car.transform().setPosition({0, 0, -1});
        mover = &car.addComponent<PathMover>();
        mover->target = targetObject;
        mover->onTargetReached = [this] { ++arrivals; };
    }

    Vector2 carAt() const { return mover->transform().position().xy(); }
    void putTarget(Vector2 p) { targetObject->transform().setPosition(p); }

    engine::GameObject* targetObject = nullptr;
    PathMover* mover = nullptr;
    int arrivals = 0;
};

TEST_F(PathMoverTest, ReachesAMovingTargetsNodeAndReportsArrivalOnce) {
    mover->maxSpeed = 4;
    putTarget({8, 0});
    frames(30); // half way along the bottom road
    EXPECT_EQ(arrivals, 0);
    putTarget({8.4f, 7.7f}); // the target walks on, off-centre, beside the top right tile
    frames(240);
    EXPECT_NEAR(carAt().x, 8, 1e-4f);
    EXPECT_NEAR(carAt().y, 8, 1e-4f);
    // The path ends at the node (8, 8), but the target is off by 0.4 and 0.3, which is a distance
    // of 0.5. The end of the path and the destination are therefore separate questions.
    EXPECT_TRUE(mover->reachedEndOfPath());
    EXPECT_FALSE(mover->reachedDestination()) << "the target stands 0.5 off the road";

    putTarget({4, 8});
    frames(120);
    EXPECT_TRUE(mover->reachedDestination());
    // The count has run since the start of the test, so this single arrival covers both stops.
    EXPECT_EQ(arrivals, 1);
    frames(60); // standing at the destination is no new arrival
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(mover->transform().position().z, -1) << "the mover keeps its depth";
    // An angle of 0 faces up the y axis and angles grow counterclockwise, so driving towards
    // negative x gives 90.
    EXPECT_NEAR(mover->transform().eulerAngles().z, 90, 1e-3f) << "it last drove left, facing left";

    putTarget({0, 8});
    frames(120);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(PathMoverTest, NeverMovesFasterThanMaxSpeedInGameTime) {
    mover->maxSpeed = 3;
    putTarget({8, 8}); // round a corner
    float fastest = 0;
    // Runs one frame at a time, so that a single step that is too long shows up; the final
    // position would not reveal it.
    for (int frame = 0; frame < 360; ++frame) {
        const Vector2 before = carAt();
        frames(1);
        // This is the straight line between two frames. Round a corner it is shorter than the way
        // driven, so full speed can only be read off the largest step, on a straight.
        const float step = Vector2::distance(before, carAt());
        EXPECT_LE(step, mover->maxSpeed * dt + 1e-4f) << "frame " << frame;
        fastest = std::max(fastest, step);
    }
    // Without this lower bound a mover that crawled would pass the limit above.
    EXPECT_NEAR(fastest, mover->maxSpeed * dt, 1e-4f) << "on the straights it drives at full speed";
    EXPECT_TRUE(mover->reachedDestination());

    // The target moves away first, so that standing still is due to the stopped clock and not to
    // having arrived.
    putTarget({0, 0});
    engine.setTimeScale(0);
    const Vector2 frozen = carAt();
    frames(30);
    EXPECT_EQ(carAt(), frozen);
    EXPECT_EQ(mover->velocity(), (Vector2{}));
}

TEST_F(PathMoverTest, ReplansWhenTheTargetMovesToAnotherNode) {
    mover->repathInterval = 0; // only node changes cause a new plan
    putTarget({8, 0});
    // One frame to ask for the path and one to receive it; the end of this test shows the two
    // apart.
    frames(2);
    ASSERT_TRUE(mover->hasPath());
    ASSERT_EQ(mover->path().nodes.back(), (GridNode{4, 0}));
    auto& paths = PathSystem::of(engine);

    // The node at (8, 0) covers x from 7 to 9 and y from -1 to 1, so this move stays within it.
    putTarget({8.6f, 0.3f}); // still the same node
    frames(1);
    EXPECT_EQ(paths.pendingRequests(), 0u);

    putTarget({8, 4}); // the next node up the right road
    frames(1);
    EXPECT_EQ(paths.pendingRequests(), 1u);
    frames(1);
    EXPECT_EQ(mover->path().nodes.back(), (GridNode{4, 2}));
}

TEST_F(PathMoverTest, APathAskedOfTheSeekerIsTheOneTheMoverDrives) {
    // Another script asks for paths itself; the last request of a frame wins, answered next frame.
    mover->canSearch = false;
    mover->target = nullptr;
    mover->maxSpeed = 10;
    frames(1);
    // The fixture adds only a PathMover, so a seeker found here came with it.
    auto* seeker = mover->gameObject().getComponent<engine::Seeker>();
    ASSERT_NE(seeker, nullptr);

    int firstAnswers = 0;
    seeker->startPath({0, 0}, {8, 8}, [&](const engine::Path&) { ++firstAnswers; });
    // It carries no callback, yet the mover has to follow its answer.
    seeker->startPath({0, 0}, {0, 8});
    EXPECT_FALSE(seeker->isDone());
    frames(120);
    EXPECT_EQ(firstAnswers, 0) << "a replaced request is never answered";
    EXPECT_EQ(carAt(), (Vector2{0, 8}));
}

TEST_F(PathMoverTest, WithoutAGraphItStaysPutAndSaysSoOnce) {
    PathSystem::of(engine).clearGraph();
    putTarget({8, 0});
    frames(120);
    EXPECT_EQ(carAt(), (Vector2{0, 0}));
    EXPECT_FALSE(mover->hasPath());
    // A message written in each of the 120 frames would be counted 120 times here.
    EXPECT_EQ(capture->count("no grid graph"), 1u);
}

using PathSceneTest = enginetest::EngineFixture;

TEST_F(PathSceneTest, TheGraphAndWaitingRequestsGoWithTheirScene) {
    engine.sceneList().add("Roads", [](engine::Engine& e) {
        PathSystem::of(e).setGraph(GridGraph::covering({{0, 0}, {2, 0}}, 2));
    });
    engine.sceneList().add("Menu", [](engine::Engine&) {});
    engine.loadScene("Roads");
    frames(1);
    ASSERT_NE(PathSystem::of(engine).graph(), nullptr);

    // The seeker's object outlives the scene, so the request is dropped because the scene goes and
    // not because its sender does, and the pointer can still be used afterwards.
    engine::Seeker* seeker = nullptr;
    {
        engine::Engine::CreationBatch batch(engine);
        engine::GameObject& survivor = engine.createObject("Survivor");
        engine.dontDestroyOnLoad(survivor);
        seeker = &survivor.addComponent<engine::Seeker>();
    }
    bool answered = false;
    seeker->startPath({0, 0}, {2, 0}, [&](const engine::Path&) { answered = true; });
    // No frame has run since startPath, so the request is still waiting when the scene change is
    // asked for.
    engine.loadScene("Menu");
    frames(2);
    EXPECT_EQ(PathSystem::of(engine).graph(), nullptr);
    EXPECT_TRUE(seeker->isDone()) << "the request was dropped, not left waiting";
    EXPECT_FALSE(answered);
}

} // namespace
