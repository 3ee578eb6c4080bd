// The two ends of the shipped days' difficulty curve, for seeds 1 to 20: a player who presses
// Start and nothing else loses every day, and the autopilot, playing as a fair player would, wins
// every day.
#include "app/bot/DayTrial.hpp"
#include "scenes/common/SceneIndices.hpp"
#include "support/TempDir.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using app::DayTrial;

// Both ends are included: the loops below run up to and with lastSeed, so each test plays its day
// twenty times.
constexpr std::uint64_t firstSeed = 1, lastSeed = 20;

// Every trial gets a data folder of its own, so nothing saved under one seed can reach the next.
// The folder is declared first and so outlives the run that uses it.
DayTrial::Outcome play(int day, std::uint64_t seed, DayTrial::Player player) {
    test::TempDir dir;
    DayTrial trial;
    trial.day = day;
    trial.seed = seed;
    trial.player = player;
    trial.assets = LP_ASSET_DIR;
    trial.dataDir = dir.path();
    return trial.run();
}

class ShippedDayTest : public ::testing::TestWithParam<int> {};

TEST_P(ShippedDayTest, IsLostByAPlayerWhoOnlyPressesStart) {
    const int day = GetParam();
    for (std::uint64_t seed = firstSeed; seed <= lastSeed; ++seed) {
        const DayTrial::Outcome outcome = play(day, seed, DayTrial::Player::idle);
        // An undecided day fails too: the idle player has to lose, not merely fall short of
        // winning. EXPECT rather than ASSERT lets the remaining seeds run after a failure.
        EXPECT_TRUE(outcome.decided && !outcome.won)
            << fmt::format("day {} seed {}: {} after {:.1f} s", day, seed,
                           !outcome.decided ? "undecided" : "won by doing nothing", outcome.secondsUsed);
    }
}

TEST_P(ShippedDayTest, IsWonByTheAutopilot) {
    const int day = GetParam();
    for (std::uint64_t seed = firstSeed; seed <= lastSeed; ++seed) {
        const DayTrial::Outcome outcome = play(day, seed, DayTrial::Player::autopilot);
        EXPECT_TRUE(outcome.won) << fmt::format("day {} seed {}: {} after {:.1f} s ({})", day, seed,
                                                outcome.decided ? "lost" : "undecided", outcome.secondsUsed,
                                                outcome.lossReason);
    }
}

// Range leaves out its end, hence the + 1 to take in the last day. The lambda names the cases by
// day, such as Day3.
INSTANTIATE_TEST_SUITE_P(Days, ShippedDayTest, ::testing::Range(1, scenes::SceneIndices::dayCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return fmt::format("Day{}", info.param); });

} // namespace
