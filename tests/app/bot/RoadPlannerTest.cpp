#include "app/bot/RoadPlanner.hpp"

#include "app/bot/CellPrinting.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

using app::RoadPlanner;
using Cell = RoadPlanner::Cell;
using ::testing::ElementsAre;

namespace {

// A small town, drawn with y up, whose tiles stand 2 units apart around an arbitrary origin:
//
//   y=2   A - B - C
//         |       |
//   y=1   D       E           I    (I: a tile no road reaches)
//         |       |
//   y=0   F - G - H - K            (K: a dead end)
class RoadPlannerTest : public ::testing::Test {
protected:
    static constexpr engine::Vector2 origin{10, -4};
    static engine::Vector2 at(int x, int y) { return origin + engine::Vector2(2.0f * x, 2.0f * y); }

    RoadPlanner roads{
        {at(0, 2), at(1, 2), at(2, 2), at(0, 1), at(2, 1), at(0, 0), at(1, 0), at(2, 0), at(3, 0), at(5, 1)}};
    // Cells are counted from the first tile given (A).
    static Cell cell(int x, int y) { return {x, y - 2}; }
};

TEST_F(RoadPlannerTest, ReadsTilesAsCellsTwoUnitsApart) {
    EXPECT_EQ(roads.roadCount(), 10);
    EXPECT_TRUE(roads.isRoad(cell(1, 0)));
    EXPECT_FALSE(roads.isRoad(cell(1, 1))) << "the block inside the loop";
    EXPECT_FALSE(roads.isRoad(cell(9, 9)));
    EXPECT_EQ(roads.position(cell(3, 0)).x, at(3, 0).x);
    EXPECT_EQ(roads.position(cell(3, 0)).y, at(3, 0).y);
    // A point among the buildings goes to the nearest road; a point on a tile, to that tile.
    EXPECT_EQ(roads.nearestRoad(at(1, 1) + engine::Vector2(0, 0.8f)), cell(1, 2));
    EXPECT_EQ(roads.nearestRoad(at(3, 0) + engine::Vector2(0.4f, -0.3f)), cell(3, 0));
    EXPECT_FALSE(RoadPlanner().nearestRoad(origin).has_value());
}

TEST_F(RoadPlannerTest, TellsStraightRoadsAndDeadEndsLikeTheTilesDo) {
    struct Case {
        Cell cell;
        int open;
        bool straight;
        bool deadEnd;
    };
    const std::vector<Case> cases = {
        {cell(1, 2), 2, true, false},  // B: left and right
        {cell(0, 1), 2, true, false},  // D: up and down
        {cell(0, 2), 2, false, false}, // A: a corner
        {cell(2, 0), 3, false, false}, // H: a junction
        {cell(3, 0), 1, false, true},  // K
        {cell(5, 1), 0, false, false}, // I: no side open is no dead end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roads.openSides(c.cell), c.open) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(roads.isStraight(c.cell), c.straight) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(roads.isDeadEnd(c.cell), c.deadEnd) << c.cell.x << "," << c.cell.y;
    }
    EXPECT_THAT(roads.deadEnds(), ElementsAre(cell(3, 0)));
}

TEST_F(RoadPlannerTest, FindsTheShortestWayAlongTheRoadsNotAcrossTheBlocks) {
    // A to G is two cells apart as the crow flies, but three road steps round the corner.
    EXPECT_THAT(roads.path(cell(0, 2), cell(1, 0)),
                ElementsAre(cell(0, 2), cell(0, 1), cell(0, 0), cell(1, 0)));
    const RoadPlanner::Reach fromK = roads.reachFrom(cell(3, 0));
    EXPECT_EQ(fromK.steps(cell(3, 0)), 0);
    EXPECT_EQ(fromK.steps(cell(0, 2)), 5);
    EXPECT_EQ(fromK.steps(cell(1, 2)), 4);
    // Nothing reaches the lone tile, nor a building.
    EXPECT_EQ(fromK.steps(cell(5, 1)), -1);
    EXPECT_TRUE(fromK.pathTo(cell(5, 1)).empty());
    EXPECT_TRUE(fromK.pathTo(cell(1, 1)).empty());
    EXPECT_TRUE(roads.path(cell(1, 1), cell(0, 0)).empty()) << "no way starts in a building";
}

TEST_F(RoadPlannerTest, GoesRoundCellsToAvoid) {
    // With G closed, F to H goes all the way round the loop.
    const auto avoidG = [](Cell c) { return c == cell(1, 0); };
    EXPECT_THAT(
        roads.reachFrom(cell(0, 0), avoidG).pathTo(cell(2, 0)),
        ElementsAre(cell(0, 0), cell(0, 1), cell(0, 2), cell(1, 2), cell(2, 2), cell(2, 1), cell(2, 0)));
    // Closing B as well leaves no way; the start itself is never refused.
    const auto avoidGAndB = [](Cell c) { return c == cell(1, 0) || c == cell(1, 2); };
    EXPECT_EQ(roads.reachFrom(cell(0, 0), avoidGAndB).steps(cell(2, 0)), -1);
    EXPECT_EQ(roads.reachFrom(cell(1, 0), avoidG).steps(cell(2, 0)), 1);
}

TEST_F(RoadPlannerTest, FollowsAWalkerThatNeverTurnsBackUntilItHasAChoice) {
    constexpr int left = 0, right = 1, up = 2;
    // Up from F: straight, round both corners, down to the junction H, where the walk can split.
    EXPECT_THAT(roads.forcedWalk(cell(0, 0), up, 20),
                ElementsAre(cell(0, 1), cell(0, 2), cell(1, 2), cell(2, 2), cell(2, 1), cell(2, 0)));
    EXPECT_THAT(roads.forcedWalk(cell(0, 0), up, 2), ElementsAre(cell(0, 1), cell(0, 2)));
    // Into the dead end, where it has no way on.
    EXPECT_THAT(roads.forcedWalk(cell(2, 0), right, 20), ElementsAre(cell(3, 0)));
    EXPECT_TRUE(roads.forcedWalk(cell(0, 0), left, 20).empty()) << "a closed side";
    EXPECT_EQ(RoadPlanner::sideTowards(cell(0, 0), cell(0, 1)), up);
    EXPECT_EQ(RoadPlanner::sideTowards(cell(0, 0), cell(1, 1)), RoadPlanner::noSide);
}

} // namespace
