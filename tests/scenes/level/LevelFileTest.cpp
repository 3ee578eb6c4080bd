/*
 * Checks the questions a level answers about its own map: where cells lie in the world, which
 * roads join, how far apart they are and where walls must stand. Nearly all expectations are read
 * off one small ring of roads, with cells given as column and row counted from the top left. Some
 * tests change a tile or parse a borderless strip to reach cases the ring lacks.
 */
#include "scenes/level/LevelFile.hpp"

#include "scenes/level/LevelLoader.hpp"
#include "scenes/level/TutorialLevelFixture.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using game::RoadSide;
using scenes::LevelFile;
using Cell = LevelFile::Cell;
using engine::Vector3;

// The fixture's map, for reading the expectations below:
//   row 0  %%%%%%%
//   row 1  %1...V%
//   row 2  %.%T%.%
//   row 3  %C...2%
//   row 4  %%%%%%%

TEST(LevelFile, PutsTheBottomLeftCellOnTheOriginWithYGrowingUp) {
    // Cells are 2 units wide and rows are flipped: x is 2 x column and y is 2 x (4 - row), so the
    // car at {1, 3} stands at (2, 2).
    LevelFile level = test::tutorialLevel();
    EXPECT_EQ(level.worldPosition({0, 4}), (Vector3{0, 0, 0}));
    EXPECT_EQ(level.worldPosition({6, 0}), (Vector3{12, 8, 0}));
    EXPECT_EQ(level.carStartPosition(), (Vector3{2, 2, 0}));
    EXPECT_THAT(level.violatorStartPositions(), testing::ElementsAre(Vector3{10, 6, 0}));
    EXPECT_THAT(level.wandererRoutePositions(), testing::ElementsAre(Vector3{2, 6, 0}, Vector3{10, 2, 0}));
    for (Cell road : level.roadCells()) {
        // A cell reaches 1 unit from its centre, so an offset of 0.9 stays inside, while -1.1 and
        // 9.1 below fall outside the map and give no cell.
        EXPECT_EQ(level.cellAt(level.worldPosition(road) + Vector3{0.9f, -0.9f, 0}), road);
    }
    EXPECT_FALSE(level.cellAt({-1.1f, 0, 0}).has_value());
    EXPECT_FALSE(level.cellAt({0, 9.1f, 0}).has_value());
}

TEST(LevelFile, AnswersForARoadWhatItsTileWillDerive) {
    LevelFile level = test::tutorialLevel();
    struct Case {
        Cell cell;
        std::array<bool, RoadSide::count> sides; // left, right, up, down
        bool straight;
    };
    const Case cases[] = {
        {{1, 3}, {false, true, true, false}, false},   // the car's corner
        {{3, 3}, {true, true, false, false}, true},    // below the tip block
        {{5, 2}, {false, false, true, true}, true},    // the east side
        {{3, 2}, {false, false, false, false}, false}, // the tip block is no road
    };
    for (const Case& c : cases) {
        EXPECT_EQ(level.roadSides(c.cell), c.sides) << c.cell.column << "," << c.cell.row;
        EXPECT_EQ(level.isStraightRoad(c.cell), c.straight) << c.cell.column << "," << c.cell.row;
    }
    // Neighbours come in the order of the sides, so the right one precedes the upper one.
    EXPECT_THAT(level.roadNeighbours({1, 3}), testing::ElementsAre(Cell{2, 3}, Cell{1, 2}));
    EXPECT_TRUE(level.deadEnds().empty());

    // Closing this cell leaves the corners above and below it with one neighbour each; both become
    // dead ends, listed from the top row down.
    level.setTile({1, 2}, LevelFile::Tile::building);
    EXPECT_TRUE(level.isDeadEnd({1, 3}));
    EXPECT_THAT(level.deadEnds(), testing::ElementsAre(Cell{1, 1}, Cell{1, 3}));
}

TEST(LevelFile, CountsRoadStepsAroundTheRing) {
    LevelFile level = test::tutorialLevel();
    // The result holds one count per cell, found through index(). Both ways round the ring take 4
    // + 2 = 6 steps, and -1 marks a cell no road reaches.
    auto steps = level.stepsFrom(level.carStart);
    EXPECT_EQ(steps[level.index(level.carStart)], 0);
    EXPECT_EQ(steps[level.index(level.violatorStarts.front())], 6);
    EXPECT_EQ(steps[level.index({3, 2})], -1);
}

TEST(LevelFile, WallsInEveryRoadOnceIncludingPastTheEdge) {
    LevelFile level = test::tutorialLevel();
    auto boxes = level.wallBoxes();
    EXPECT_EQ(boxes.size(), 19u); // 16 border cells beside the ring and the 3 inside it
    EXPECT_THAT(boxes, testing::Contains(Cell{3, 2}));
    EXPECT_THAT(boxes, testing::Not(testing::Contains(Cell{0, 0}))); // a corner touches no road

    // Without a border the boxes lie outside the map, so their columns and rows may be -1 or equal
    // to its size. Diagonal cells get none.
    LevelFile strip = scenes::LevelLoader::parse(
        "day: 1\ntype: Survive\ncountdown: 30\ncheckpoints: 0\nmap:\nC..\n", "strip.level");
    EXPECT_THAT(strip.wallBoxes(),
                testing::UnorderedElementsAre(Cell{-1, 0}, Cell{3, 0}, Cell{0, -1}, Cell{1, -1}, Cell{2, -1},
                                              Cell{0, 1}, Cell{1, 1}, Cell{2, 1}));
}

} // namespace
