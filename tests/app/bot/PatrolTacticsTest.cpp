#include "app/bot/PatrolTactics.hpp"

#include "app/bot/CellPrinting.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

using app::PatrolTactics;
using app::RoadPlanner;
using Cell = RoadPlanner::Cell;
using Sighting = PatrolTactics::Sighting;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

namespace {

constexpr int left = 0, right = 1;

// A loop with a tail that ends in a dead end, drawn with y up; tiles 2 units apart from (0, 0):
//
//   y=2   # # #
//   y=1   #   #
//   y=0   # # J # # # X        J: a junction, X: a dead end
//         0 1 2 3 4 5 6
class PatrolTacticsTest : public ::testing::Test {
protected:
    static engine::Vector2 at(int x, int y) { return {2.0f * x, 2.0f * y}; }
    static std::vector<engine::Vector2> town() {
        std::vector<engine::Vector2> tiles;
        for (int x = 0; x <= 6; ++x)
            tiles.push_back(at(x, 0));
        for (Cell cell : {Cell{0, 1}, Cell{2, 1}, Cell{0, 2}, Cell{1, 2}, Cell{2, 2}})
            tiles.push_back(at(cell.x, cell.y));
        return tiles;
    }
    static Sighting walker(engine::Vector2 position, int heading, float speed) {
        return {position, heading, speed};
    }

    RoadPlanner roads{town()};
    PatrolTactics tactics{roads};
};

TEST_F(PatrolTacticsTest, AWalkIsSureUpToTheFirstChoice) {
    // Just past a tile's centre, walking right: on down the tail into the dead end.
    const auto tail = tactics.walkOf(walker(at(3, 0) + engine::Vector2(0.3f, 0), right, 2));
    EXPECT_THAT(tail.cells, ElementsAre(Cell{3, 0}, Cell{4, 0}, Cell{5, 0}, Cell{6, 0}));
    EXPECT_THAT(tail.distances, Pointwise(FloatNear(1e-4f), std::vector<float>{-0.3f, 1.7f, 3.7f, 5.7f}));
    EXPECT_TRUE(tail.intoDeadEnd);

    // Coming into a corner it has one way on, round the loop to the junction.
    const auto loop = tactics.walkOf(walker(at(0, 0) + engine::Vector2(0.5f, 0), left, 2));
    EXPECT_THAT(loop.cells, ElementsAre(Cell{0, 0}, Cell{0, 1}, Cell{0, 2}, Cell{1, 2}, Cell{2, 2},
                                        Cell{2, 1}, Cell{2, 0}));
    EXPECT_FALSE(loop.intoDeadEnd);

    // Coming into the junction nothing beyond it is sure; nor is anything for one not seen moving.
    EXPECT_THAT(tactics.walkOf(walker(at(2, 0) + engine::Vector2(0.5f, 0), left, 2)).cells,
                ElementsAre(Cell{2, 0}));
    EXPECT_THAT(tactics.walkOf(walker(at(4, 0), RoadPlanner::noSide, 0)).cells, ElementsAre(Cell{4, 0}));
}

TEST_F(PatrolTacticsTest, ABarrierGoesWhereItStandsBeforeTheWalkerHasPassed) {
    struct Case {
        float speed;
        std::optional<Cell> barrier;
    };
    // 2.4 s to stand; the walker is 1.7 units short of (4, 0), 3.7 of (5, 0). Faster walkers need
    // a barrier farther on; the fastest would be past the last straight tile before the dead end.
    const std::vector<Case> cases = {{1, Cell{4, 0}}, {2, Cell{5, 0}}, {4, std::nullopt}};
    for (const Case& c : cases) {
        const Sighting violator = walker(at(3, 0) + engine::Vector2(0.3f, 0), right, c.speed);
        EXPECT_EQ(tactics.barrierAhead(violator, 2.4f), c.barrier) << "speed " << c.speed;
    }
    // A tile that cannot take one is passed over for the next.
    const auto notFour = [](Cell cell) { return cell == Cell{4, 0}; };
    EXPECT_EQ(tactics.barrierAhead(walker(at(3, 0) + engine::Vector2(0.3f, 0), right, 1), 2.4f, notFour),
              (Cell{5, 0}));

    // The dead end is shut off as near to it as a straight tile allows, leaving the barrier the
    // most time to go up before someone who has turned in gets there.
    EXPECT_THAT(tactics.roadInto({6, 0}),
                ElementsAre(Cell{6, 0}, Cell{5, 0}, Cell{4, 0}, Cell{3, 0}, Cell{2, 0}));
    EXPECT_EQ(tactics.deadEndGuard({6, 0}), (Cell{5, 0}));
    EXPECT_EQ(tactics.deadEndGuard({6, 0}, [](Cell cell) { return cell.x >= 4; }), (Cell{3, 0}));
    EXPECT_EQ(tactics.deadEndGuard({3, 0}), std::nullopt) << "not a dead end";
}

TEST_F(PatrolTacticsTest, TheCarHeadsAWalkerOffWhereItGetsThereFirst) {
    // Walking left from (4, 0) at 1 unit/s it reaches the junction in 4 s; the car, at 4 units/s
    // round the loop, in 2: it waits there rather than driving on to where the walker is now.
    const std::vector<Sighting> one = {walker(at(4, 0), left, 1)};
    const auto chase = tactics.chase(at(0, 2), 4, one);
    ASSERT_TRUE(chase.has_value());
    EXPECT_THAT(chase->path, ElementsAre(Cell{0, 2}, Cell{1, 2}, Cell{2, 2}, Cell{2, 1}, Cell{2, 0}));

    // One walking into the dead end comes first, though it is farther away.
    const std::vector<Sighting> two = {walker(at(4, 0), left, 1), walker(at(5, 0), right, 1)};
    EXPECT_EQ(tactics.chase(at(0, 2), 4, two)->violator, 1u);

    // Cells to avoid are driven round, or not at all.
    const auto closed = [](Cell cell) { return cell == Cell{2, 1} || cell == Cell{1, 0}; };
    EXPECT_FALSE(tactics.chase(at(0, 2), 4, one, closed).has_value());
}

TEST_F(PatrolTacticsTest, KeepsAwayAndGetsOutOfDanger) {
    // With a violator on the junction, the farthest the car can get without passing beside it.
    const std::vector<Sighting> near = {walker(at(2, 0), RoadPlanner::noSide, 0)};
    EXPECT_THAT(tactics.keepAway(at(2, 1), near),
                ElementsAre(Cell{2, 1}, Cell{2, 2}, Cell{1, 2}, Cell{0, 2}));

    const auto blast = [](Cell cell) { return cell.y == 0 && cell.x >= 1 && cell.x <= 5; };
    EXPECT_THAT(tactics.escape(at(3, 0), blast), ElementsAre(Cell{3, 0}, Cell{2, 0}, Cell{2, 1}));
    EXPECT_TRUE(tactics.escape(at(0, 2), blast).empty()) << "already safe";
}

} // namespace
