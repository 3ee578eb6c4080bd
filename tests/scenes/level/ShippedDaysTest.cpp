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

int farthestRoadSteps(const LevelFile& level, Cell from) {
    auto steps = level.stepsFrom(from);
    return *std::max_element(steps.begin(), steps.end());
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

TEST(ShippedDays, GetHarderDayByDay) {
    const auto& days = shippedDays();
    std::vector<float> secondsPerViolator;
    for (std::size_t i = 1; i < days.size(); ++i) {
        const LevelFile& before = days[i - 1];
        const LevelFile& after = days[i];
        SCOPED_TRACE(after.name);
        EXPECT_GE(after.width, before.width);
        EXPECT_GE(after.height, before.height);
        EXPECT_GE(after.violatorStarts.size(), before.violatorStarts.size());
        EXPECT_GE(after.violatorSpeed, before.violatorSpeed);
        EXPECT_LE(after.checkpoints, before.checkpoints);
    }
    for (const LevelFile& day : days) {
        if (day.type == Timer::GameType::CatchPeople) {
            secondsPerViolator.push_back(day.countdownSeconds /
                                         static_cast<float>(day.violatorStarts.size()));
        }
    }
    EXPECT_TRUE(std::is_sorted(secondsPerViolator.rbegin(), secondsPerViolator.rend()));
    EXPECT_LT(secondsPerViolator.back(), secondsPerViolator.front() / 2);
    EXPECT_GE(days.back().width * days.back().height, 4 * days.front().width * days.front().height);
    EXPECT_LT(days.back().checkpoints, days.front().checkpoints);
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
    EXPECT_TRUE(std::all_of(first, days.end(), [](const LevelFile& d) { return d.bombs; }));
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

        // Dead ends are escapes: fewer than the barriers, each closable by a barrier on the straight
        // road beside it, and far enough from every violator to place that barrier in time.
        auto deadEnds = day.deadEnds();
        EXPECT_LT(static_cast<int>(deadEnds.size()), day.checkpoints);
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
            // Time enough to drive across town and back for every violator, and half a minute more.
            float crossing = 2.0f * static_cast<float>(farthestRoadSteps(day, day.carStart)) *
                             LevelFile::tileSpacing / day.carSpeed;
            auto violators = static_cast<float>(day.violatorStarts.size());
            EXPECT_GE(day.countdownSeconds, 30.0f + violators * crossing);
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
