/*
 * Checks a road tile's table of open sides and the life of a barrier on it. The table and the
 * straight and dead end flags are tested on bare tiles, the barrier in a world of two crossing
 * corridors. An accepted order sets isLocking at once, and the tile closes two seconds later
 * through isLocked. Taking the barrier down keeps the tile closed until the work is finished and
 * then opens it again. Refused orders return false and leave the state alone.
 */
#include "game/patrol/Road.hpp"

#include "game/patrol/WorldFixture.hpp"

#include <array>
#include <gtest/gtest.h>

namespace {

using Directions = game::Road::Directions;

struct Sides {
    bool left, right, up, down;
};

// The straight and dead end flags are derived from the four sides, so DeriveFlags has to run after
// the sides are set; otherwise the flags would describe the old ones.
void setSides(game::Road& road, Sides s) {
    road.left = s.left;
    road.right = s.right;
    road.up = s.up;
    road.down = s.down;
    road.DeriveFlags();
}

struct DirectionCase {
    Sides sides;
    Directions table;
    bool straight;
    bool deadEnd;
};

// Every open side is ranked in the order left, right, up, down; closed sides are -1; the last
// entry counts the open ones.
const std::array<DirectionCase, 9> directionCases{{
    {{false, true, false, true}, {-1, 1, -1, 2, 2}, false, false},     // corner, right and down
    {{true, true, true, true}, {1, 2, 3, 4, 4}, false, false},         // crossing
    {{false, false, false, false}, {-1, -1, -1, -1, 0}, false, false}, // no side: not a dead end
    {{true, false, false, false}, {1, -1, -1, -1, 1}, false, true},    // dead end to the left
    {{false, false, false, true}, {-1, -1, -1, 1, 1}, false, true},    // dead end downwards
    {{true, true, false, false}, {1, 2, -1, -1, 2}, true, false},      // horizontal straight
    {{false, false, true, true}, {-1, -1, 1, 2, 2}, true, false},      // vertical straight
    {{true, true, true, false}, {1, 2, 3, -1, 3}, false, false},       // T without down
    {{false, true, true, true}, {-1, 1, 2, 3, 3}, false, false},       // T without left
}};

TEST(RoadDirections, TableRanksOpenSidesAndDerivesStraightAndDeadEnd) {
    for (const auto& c : directionCases) {
        game::Road road;
        // Right and down open, for example, give right rank 1 and down rank 2, with a count of 2.
        // That is neither straight, as the two are not opposite, nor a dead end, which needs a
        // count of 1.
        setSides(road, c.sides);
        EXPECT_EQ(road.GetDirections(), c.table);
        EXPECT_EQ(road.isSraightRoad, c.straight);
        EXPECT_EQ(road.endRoad, c.deadEnd);
    }
}

TEST(RoadDirections, LockedTileReportsEverySideClosed) {
    game::Road road;
    setSides(road, {true, true, true, true});
    // The sides remain open in the fields; the lock alone makes the table read as closed.
    road.isLocked = true;
    EXPECT_EQ(road.GetDirections(), (Directions{-1, -1, -1, -1, 0}));
}

// Two corridors crossing in the middle.
class RoadBarrierTest : public patroltest::WorldFixture {
protected:
    void SetUp() override { startWorld({"..#..", "..#..", "#####", "..#..", "..#.."}); }

    game::Road& horizontal() { return road(1, 2); } // at (2, 4)
    game::Road& vertical() { return road(2, 1); }   // at (4, 6)
    game::Road& crossing() { return road(2, 2); }
    game::Road& deadEnd() { return road(0, 2); }
};

TEST_F(RoadBarrierTest, BarrierClosesTheTileTwoSecondsAfterTheOrder) {
    game::Road& tile = horizontal();
    ASSERT_TRUE(tile.isSraightRoad);
    ASSERT_TRUE(tile.LockBarrier());
    EXPECT_TRUE(tile.isLocking);
    // The road runs horizontally and the barrier stands across it, so the vertical construction
    // piece is the one shown.
    EXPECT_TRUE(tile.ConstructingBarrierVertical->activeSelf());
    EXPECT_FALSE(tile.ConstructingBarrierHorizontal->activeSelf());
    EXPECT_FALSE(tile.barrier->activeSelf());

    seconds(1.9f);
    // The checks at 1.9 s and 2.1 s enclose the two second building time.
    EXPECT_EQ(tile.GetDirections()[game::Road::openCountIndex], 2) << "still open while being built";
    seconds(0.2f);
    EXPECT_EQ(tile.GetDirections(), (Directions{-1, -1, -1, -1, 0}));
    EXPECT_TRUE(tile.barrier->activeSelf());
    EXPECT_FALSE(tile.ConstructingBarrierVertical->activeSelf());
}

TEST_F(RoadBarrierTest, BuildingStandsStillWhileTimeIsFrozen) {
    ASSERT_TRUE(horizontal().LockBarrier());
    // At scale 0 the three seconds of frames add nothing to the building time, so the full two
    // seconds are still needed after time resumes.
    engine.setTimeScale(0);
    seconds(3);
    EXPECT_FALSE(horizontal().isLocked);
    engine.setTimeScale(1);
    seconds(2.1f);
    EXPECT_TRUE(horizontal().isLocked);
}

TEST_F(RoadBarrierTest, PlacedBarrierIsReportedToTheTraceWithTheTilePosition) {
    ASSERT_TRUE(horizontal().LockBarrier());
    ASSERT_TRUE(vertical().LockBarrier());
    // Each order is written as "u", the tile's x and y and a closing space, in the order given and
    // before the building ends.
    EXPECT_EQ(trace->progress, "u2,4 u4,6 ");
}

TEST_F(RoadBarrierTest, HorizontalBarrierTurnsAcrossTheRoadVerticalOneKeepsItsTurn) {
    // Three different angles show which one changes: the horizontal road sets the third to 90 and
    // keeps 10 and 20, the vertical road keeps the whole turn.
    vertical().barrier->transform().setLocalEulerAngles({10, 20, 30});
    horizontal().barrier->transform().setLocalEulerAngles({10, 20, 30});
    ASSERT_TRUE(vertical().LockBarrier());
    ASSERT_TRUE(horizontal().LockBarrier());
    EXPECT_EQ(vertical().barrier->transform().eulerAngles(), (engine::Vector3{10, 20, 30}));
    EXPECT_EQ(horizontal().barrier->transform().eulerAngles(), (engine::Vector3{10, 20, 90}));
    EXPECT_TRUE(vertical().ConstructingBarrierHorizontal->activeSelf());
}

TEST_F(RoadBarrierTest, OnlyOpenStraightTilesTakeABarrierAndEachOnlyOnce) {
    EXPECT_FALSE(crossing().LockBarrier());
    EXPECT_FALSE(crossing().isLocking);
    EXPECT_FALSE(deadEnd().LockBarrier()) << "a dead end is not straight";

    // From here the same tile is refused for two reasons in turn, first while the barrier is being
    // built and then once it stands. The trace keeps a single entry, so refused orders are not
    // reported.
    ASSERT_TRUE(horizontal().LockBarrier());
    EXPECT_FALSE(horizontal().LockBarrier()) << "already being built";
    seconds(2.1f);
    EXPECT_FALSE(horizontal().LockBarrier()) << "already shown";
    EXPECT_EQ(trace->progress, "u2,4 ");
}

TEST_F(RoadBarrierTest, TakenDownBarrierReopensTheTileButItCannotBeLockedAgain) {
    // Taking down needs a finished barrier: it is refused both before an order and while the
    // building goes on.
    EXPECT_FALSE(horizontal().UnlockBarrier()) << "no barrier shown";
    ASSERT_TRUE(horizontal().LockBarrier());
    EXPECT_FALSE(horizontal().UnlockBarrier()) << "still being built";
    seconds(2.1f);

    ASSERT_TRUE(horizontal().UnlockBarrier());
    EXPECT_TRUE(horizontal().ConstructingBarrierVertical->activeSelf());
    EXPECT_TRUE(horizontal().isLocked) << "closed while being taken down";
    // Taking down is quicker than the two seconds of building; it is over within 1.1 s.
    seconds(1.1f);
    EXPECT_FALSE(horizontal().isLocked);
    EXPECT_FALSE(horizontal().barrier->activeSelf());
    EXPECT_FALSE(horizontal().ConstructingBarrierVertical->activeSelf());
    EXPECT_EQ(horizontal().GetDirections()[game::Road::openCountIndex], 2);

    // isLocking stays set after the barrier is gone, and the next order is refused although the
    // tile is open and straight again.
    EXPECT_TRUE(horizontal().isLocking);
    EXPECT_FALSE(horizontal().LockBarrier());
}

} // namespace
