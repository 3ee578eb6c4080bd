/*
 * Checks how violators walk the road tiles: which way they turn, when they are caught and when
 * they run away. Each test draws a small road map, places violators by column and row, and steps
 * frames until the day is decided or a time limit is reached. A violator that can go no further
 * loses the day, while a catch removes it and lowers the count. Tests that expect a catch add a
 * second violator that stands still, so that the first catch does not win the day and hide a later
 * escape.
 */
#include "game/patrol/NPCMovement.hpp"

#include "game/patrol/RoadSide.hpp"
#include "game/patrol/WorldFixture.hpp"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using game::RoadSide;

class NPCMovementTest : public patroltest::WorldFixture {
protected:
    // Steps up to `limit` seconds, calling `watch` after every frame, until the day is decided.
    void walk(float limit, const std::function<void()>& watch = {}) {
        for (int i = 0; i < static_cast<int>(limit / dt) && !referee->decided(); ++i) {
            frames(1);
            if (watch)
                watch();
        }
    }
    // The reason is compared as well, so that a day lost for another cause does not pass as an
    // escape.
    bool ranAway() const { return referee->lost && reasonLabel->text() == game::NPCMovement::ranAwayReason; }
};

TEST_F(NPCMovementTest, WalksStraightOnNeverTurningBackAndRunsAwayAtTheEnd) {
    game::NPCMovement* walker = nullptr;
    // Column 2 is the middle of five tiles, so left and right are both open and the first heading
    // may be either.
    startWorld({"#####"}, [&] { walker = &violatorAt(2, 0); });
    const int heading = walker->currentDirection;
    ASSERT_TRUE(heading == RoadSide::left || heading == RoadSide::right) << "any open side at first";

    float lastX = walker->transform().position().x;
    bool turnedBack = false;
    walk(6, [&] {
        const float x = walker->transform().position().x;
        // The margin of 1e-4 keeps rounding in the position from counting as a step back.
        turnedBack = turnedBack || (heading == RoadSide::right ? x < lastX - 1e-4f : x > lastX + 1e-4f);
        lastX = x;
    });
    EXPECT_FALSE(turnedBack);
    EXPECT_TRUE(ranAway());
    EXPECT_EQ(walker->currentDirection, RoadSide::none);
    EXPECT_FLOAT_EQ(walker->transform().position().x, heading == RoadSide::right ? 8.0f : 0.0f)
        << "it stays on the dead end it could not leave";
}

TEST_F(NPCMovementTest, TurnsAtACornerFacingTheWayItWalks) {
    // ##   the violator sets off from the dead end on the right, turns down at the corner and
    // #.   runs away at the dead end below it.
    game::NPCMovement* walker = nullptr;
    startWorld({"##", "#."}, [&] { walker = &violatorAt(1, 0); });
    EXPECT_EQ(walker->currentDirection, RoadSide::left);
    // The angle follows the heading: 90 degrees for left here, and 180 for down after the corner.
    EXPECT_FLOAT_EQ(walker->transform().eulerAngles().z, 90.0f);

    bool walkedDown = false;
    walk(4, [&] { walkedDown = walkedDown || walker->currentDirection == RoadSide::down; });
    EXPECT_TRUE(walkedDown);
    EXPECT_FLOAT_EQ(walker->transform().eulerAngles().z, 180.0f);
    EXPECT_TRUE(ranAway());
    EXPECT_EQ(walker->transform().position(), at(0, 1));
}

TEST_F(NPCMovementTest, ChoosesEachOfThreeSidesAheadAboutAsOftenAndNeverTheWayBack) {
    constexpr int walkers = 300;
    std::vector<game::NPCMovement*> crowd;
    // Built but not started, so that the headings below are set before any violator makes its
    // first choice at the crossing.
    buildWorld({".#.", "###", ".#."}, [&] {
        for (int i = 0; i < walkers; ++i) {
            auto& walker = violatorAt(1, 1);
            walker.currentDirection = RoadSide::right; // came in from the left
            walker.prevDirection = RoadSide::right;
            crowd.push_back(&walker);
        }
    });
    frames(1);
    std::array<int, 4> chosen{};
    for (const auto* walker : crowd)
        ++chosen[static_cast<std::size_t>(walker->currentDirection)];
    EXPECT_EQ(chosen[RoadSide::left], 0);
    for (int side : {RoadSide::right, RoadSide::up, RoadSide::down}) {
        // An even choice gives 300 / 3 = 100 for each side. The limits of 30 either way are more
        // than three standard deviations (about 8 each), and the engine's fixed seed makes the
        // result repeat.
        EXPECT_GT(chosen[static_cast<std::size_t>(side)], 70) << "side " << side;
        EXPECT_LT(chosen[static_cast<std::size_t>(side)], 130) << "side " << side;
    }
}

TEST_F(NPCMovementTest, BarrierCatchesTheViolatorBeforeItReachesTheLockedTile) {
    game::NPCMovement* walker = nullptr;
    startWorld({"#####"}, [&] {
        walker = &violatorAt(0, 0, false);
        // This one never walks; it keeps the day undecided after the first is caught.
        violatorAt(0, 0, false);
    });
    // A handle turns false when its object is destroyed, whereas the plain walker pointer must not
    // be used after the catch.
    engine::Handle<engine::GameObject> root(walker->gameObject());
    ASSERT_TRUE(road(3, 0).LockBarrier());
    seconds(2.1f);
    // Set off only now, so that the violator meets a barrier that was locked 2.1 seconds earlier.
    walker->running = true;
    walk(4);
    EXPECT_FALSE(root);
    EXPECT_FALSE(referee->decided());
    EXPECT_EQ(referee->NPCCount, 1);
}

TEST_F(NPCMovementTest, ViolatorReachingALockedTileUncaughtRunsAway) {
    game::NPCMovement* walker = nullptr;
    startWorld({"#####"}, [&] { walker = &violatorAt(0, 0, false); });
    // With its contact check off, the barrier still locks the tile but no longer catches, which
    // lets the violator arrive on it.
    road(3, 0).barrier->getComponent<game::PlayerCollide>()->setEnabled(
        false); // a barrier that catches nobody
    ASSERT_TRUE(road(3, 0).LockBarrier());
    seconds(2.1f);
    walker->running = true;
    walk(5);
    EXPECT_TRUE(ranAway());
    // It stops on the locked tile at x = 6, although the road goes on to x = 8.
    EXPECT_EQ(walker->transform().position(), at(3, 0));
}

TEST_F(NPCMovementTest, TouchingThePlayerIsOneCatchAndTheViolatorLeavesAsAWhole) {
    // A car without its own contact check, standing in the corridor.
    startWorld({"#####"}, [&] {
        violatorAt(0, 0);
        violatorAt(4, 0, false);
        // The car stands on column 2 at x = 4, between the walker's start and the dead end. Its
        // trigger collider is enough for the violator's own contact check to make the catch.
        car->transform().setPosition({4, 0, 0});
        car->addComponent<engine::Rigidbody2D>();
        car->addComponent<engine::CircleCollider2D>().setIsTrigger(true);
    });
    walk(5);
    EXPECT_FALSE(referee->decided()) << "caught on the way, it never reached the dead end beyond the car";
    EXPECT_EQ(referee->NPCCount, 1);
    EXPECT_EQ(stored(game::keys::totalNPCKilled), 1);
    EXPECT_EQ(violatorsLeft(), 1);
}

TEST_F(NPCMovementTest, CaughtViolatorNeitherWalksOnNorRunsAway) {
    // The car's contact check meets the violator on its way to the dead end at the right.
    startWorld({"#####"}, [&] {
        violatorAt(0, 0);
        violatorAt(0, 0, false);
        carAt({4, 1.9f, 0}); // beside the road, within reach of the passing violator
    });
    // Six seconds go well past the catch, leaving time for a violator that wrongly walked on to
    // reach the dead end and lose the day.
    walk(6);
    EXPECT_EQ(violatorsLeft(), 1);
    EXPECT_EQ(referee->NPCCount, 1);
    EXPECT_FALSE(referee->decided()) << "no escape from a violator already caught";
    EXPECT_EQ(stored(game::keys::totalNPCKilled), 1);
}

TEST_F(NPCMovementTest, StandingOnItsOwnTileDoesNothing) {
    game::NPCMovement* walker = nullptr;
    startWorld({"###"}, [&] {
        walker = &violatorAt(1, 0, false);
        // About 0.07 units off the tile centre at (2, 0). The exact comparison below would notice
        // even a tiny correction.
        walker->transform().setPosition({2.05f, 0.05f, 0});
    });
    frames(3);
    EXPECT_EQ(walker->transform().position(), (engine::Vector3{2.05f, 0.05f, 0})) << "no snap onto the tile";
    EXPECT_FALSE(walker->nextTargetRoad);
}

TEST_F(NPCMovementTest, StrayViolatorIsPutBackOnItsTile) {
    game::NPCMovement* walker = nullptr;
    startWorld({"###"}, [&] { walker = &violatorAt(1, 0, false); });
    // Three units above its tile, too far off to be an ordinary step along the road.
    walker->transform().setPosition({2, 3, 0});
    walker->running = true;
    frames(1);
    EXPECT_TRUE(logged("force snapped!"));
    EXPECT_NEAR(walker->transform().position().y, 0.0f, 1e-4f);
    // Looser than the check on y, because the violator may already take its first step along the
    // road in the same frame.
    EXPECT_NEAR(walker->transform().position().x, 2.0f, 0.1f);
}

} // namespace
