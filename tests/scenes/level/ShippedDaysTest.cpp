#include "scenes/level/LevelError.hpp"
#include "scenes/level/LevelFile.hpp"
#include "scenes/level/LevelLoader.hpp"
#include "scenes/level/TutorialLevelFixture.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using game::Timer;
using scenes::LevelFile;
using scenes::LevelLoader;
using Cell = LevelFile::Cell;

constexpr int dayCount = 12;

std::vector<LevelFile> loadShippedDays() {
    std::vector<LevelFile> days;
    for (int day = 1; day <= dayCount; ++day) {
        days.push_back(LevelLoader::loadFile(test::shippedLevelDir() / LevelLoader::dayFileName(day)));
    }
    return days;
}

const std::vector<LevelFile>& shippedDays() {
    static const std::vector<LevelFile> days = loadShippedDays();
    return days;
}


TEST(ShippedDays, EveryDayLoadsAndSaysWhichDayItIs) {
    for (int day = 1; day <= dayCount; ++day) {
        auto path = test::shippedLevelDir() / LevelLoader::dayFileName(day);
        try {
            EXPECT_EQ(LevelLoader::loadFile(path).day, day) << path;
        } catch (const scenes::LevelError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

// Each day teaches or twists one thing, so the curve is not a straight climb in every figure; but
// the first day is the smallest job and the last the biggest.
TEST(ShippedDays, StartSmallAndEndWithTheBiggestDay) {
    const auto& days = shippedDays();
    const LevelFile& first = days.front();
    const LevelFile& last = days.back();
    EXPECT_EQ(first.violatorStarts.size(), 1u);
    EXPECT_TRUE(first.deadEnds().empty()) << "nobody can get away on the first day";
    for (const LevelFile& day : days) {
        SCOPED_TRACE(day.name);
        EXPECT_GE(last.violatorStarts.size(), day.violatorStarts.size());
        EXPECT_GE(last.width * last.height, day.width * day.height);
        EXPECT_GE(last.violatorSpeed, day.violatorSpeed);
    }
    EXPECT_GE(last.width * last.height, 2 * first.width * first.height);
}

TEST(ShippedDays, OneDayInTheMiddleIsASurviveDay) {
    const auto& days = shippedDays();
    auto survive = std::find_if(days.begin(), days.end(),
                                [](const LevelFile& d) { return d.type == Timer::GameType::Survive; });
    ASSERT_NE(survive, days.end());
    EXPECT_GE(survive->day, 5);
    EXPECT_LE(survive->day, 10);
}

TEST(ShippedDays, BombsFallFromAMiddleDayOn) {
    const auto& days = shippedDays();
    auto first = std::find_if(days.begin(), days.end(), [](const LevelFile& d) { return d.bombs; });
    ASSERT_NE(first, days.end());
    EXPECT_GE(first->day, 5);
    EXPECT_LE(first->day, 9);
    EXPECT_TRUE(days.back().bombs) << "the finale has everything";
    EXPECT_TRUE(
        std::none_of(days.begin(), first, [](const LevelFile& d) { return !d.wandererRoute.empty(); }));
}

// What makes a day fair to a player who drives well, beyond what the loader already insists on.
TEST(ShippedDays, EveryDayIsFair) {
    constexpr int fullHealth = 100;
    for (const LevelFile& day : shippedDays()) {
        SCOPED_TRACE(day.name);
        auto fromCar = day.stepsFrom(day.carStart);
        EXPECT_GT(day.carSpeed, day.violatorSpeed) << "the car must be able to catch up";

        for (std::size_t i = 0; i < day.violatorStarts.size(); ++i) {
            Cell violator = day.violatorStarts[i];
            EXPECT_GE(fromCar[day.index(violator)], 4) << "a violator starts right beside the car";
            auto fromViolator = day.stepsFrom(violator);
            for (std::size_t j = i + 1; j < day.violatorStarts.size(); ++j) {
                EXPECT_GE(fromViolator[day.index(day.violatorStarts[j])], 3) << "violators start bunched up";
            }
        }

        // Dead ends are escapes: no more than the barriers, each closable by a barrier on the straight
        // road beside it, and far enough from every violator to place that barrier in time.
        auto deadEnds = day.deadEnds();
        EXPECT_LE(static_cast<int>(deadEnds.size()), day.checkpoints);
        for (Cell deadEnd : deadEnds) {
            auto ways = day.roadNeighbours(deadEnd);
            ASSERT_EQ(ways.size(), 1u);
            EXPECT_TRUE(day.isStraightRoad(ways.front()));
            auto fromDeadEnd = day.stepsFrom(deadEnd);
            for (Cell violator : day.violatorStarts) {
                EXPECT_GE(fromDeadEnd[day.index(violator)], 6);
            }
        }

        if (day.type == Timer::GameType::CatchPeople) {
            // Whether the clock is long enough is played out, seed by seed, by the autopilot's test.
            // Even when each barrier catches only one, the car can catch the rest and live.
            auto carCatches = static_cast<int>(day.violatorStarts.size()) - day.checkpoints;
            EXPECT_LT(std::max(carCatches, 0) * day.violatorDamage, fullHealth);
        }
        if (day.bombs) {
            EXPECT_LT(day.bombDamage, fullHealth / 2) << "two blasts must not end the day";
            EXPECT_GE(day.wandererRoute.size(), 3u);
        }
        EXPECT_FALSE(day.title.empty());
        EXPECT_FALSE(day.tips.empty());
    }
}

} // namespace
