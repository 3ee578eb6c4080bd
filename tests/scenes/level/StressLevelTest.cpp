/*
 * Checks the generated stress town against the same level queries and validation the shipped
 * levels use. One large town is searched for reachability and distinct starts, smaller ones are
 * compared seed against seed, and the limits on size and crowding are probed from both sides.
 */
#include "scenes/level/StressLevel.hpp"

#include "scenes/level/LevelLoader.hpp"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <utility>

namespace {

using scenes::LevelFile;
using scenes::makeStressLevel;

TEST(StressLevel, BuildsAConnectedTownWithTheAskedViolators) {
    LevelFile level = makeStressLevel(100, 100, 1000, 7);
    EXPECT_EQ(level.width, 100);
    EXPECT_EQ(level.height, 100);
    ASSERT_EQ(level.violatorStarts.size(), 1000u);

    auto steps = level.stepsFrom(level.carStart);
    for (LevelFile::Cell road : level.roadCells()) {
        ASSERT_GE(steps[level.index(road)], 0) << road.column << "," << road.row;
    }
    // A set drops duplicates, so 1000 entries from 1000 starts prove that no two violators share a
    // cell.
    std::set<std::pair<int, int>> cells;
    for (LevelFile::Cell violator : level.violatorStarts) {
        EXPECT_TRUE(level.isRoad(violator));
        EXPECT_GT(steps[level.index(violator)], 2); // not caught the moment the day starts
        cells.insert({violator.column, violator.row});
    }
    EXPECT_EQ(cells.size(), 1000u);
    EXPECT_TRUE(level.deadEnds().empty());
    EXPECT_TRUE(level.bombs);
    EXPECT_NO_THROW(scenes::LevelLoader::validate(level));
}

TEST(StressLevel, TheSeedDecidesWhereViolatorsStand) {
    auto a = makeStressLevel(40, 30, 50, 1);
    auto b = makeStressLevel(40, 30, 50, 1);
    auto c = makeStressLevel(40, 30, 50, 2);
    EXPECT_EQ(a.violatorStarts, b.violatorStarts);
    EXPECT_EQ(a.wandererRoute, b.wandererRoute);
    EXPECT_NE(a.violatorStarts, c.violatorStarts);
    EXPECT_EQ(a.roadCells(), c.roadCells()); // the streets are the same town
}

TEST(StressLevel, RefusesTownsTooSmallOrTooCrowded) {
    EXPECT_NO_THROW(makeStressLevel(6, 6, 1, 0));
    // One short side is enough to refuse a town, however long the other: 5 by 40 throws while 6 by
    // 6 passes. In the next line, 10 by 10 has only 100 cells for 1000 violators.
    EXPECT_THROW(makeStressLevel(5, 40, 1, 0), std::invalid_argument);
    EXPECT_THROW(makeStressLevel(10, 10, 1000, 0), std::invalid_argument);
    EXPECT_THROW(makeStressLevel(10, 10, -1, 0), std::invalid_argument);
}

} // namespace
