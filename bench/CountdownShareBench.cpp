// How much of each shipped day's countdown the autopilot needs to win it, over seeds 1 to 20:
// the difficulty curve as a player who plays well meets it. The counters are the figures
// (mean_share_%, max_share_%, wins); the time per iteration is only what the twenty days cost to
// simulate.
#include "app/bot/DayTrial.hpp"
#include "scenes/common/SceneIndices.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr std::uint64_t firstSeed = 1, lastSeed = 20;

void BM_AutopilotCountdownShare(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("lp-bench-share-" + std::to_string(getpid()));
    double total = 0, worst = 0;
    int wins = 0, played = 0;
    for (auto _ : state) {
        for (std::uint64_t seed = firstSeed; seed <= lastSeed; ++seed) {
            std::filesystem::remove_all(dir);
            app::DayTrial trial;
            trial.day = static_cast<int>(state.range(0));
            trial.seed = seed;
            trial.assets = LP_ASSET_DIR;
            trial.dataDir = dir;
            const app::DayTrial::Outcome outcome = trial.run();
            ++played;
            if (!outcome.won)
                continue;
            ++wins;
            total += outcome.share();
            worst = std::max(worst, static_cast<double>(outcome.share()));
        }
    }
    std::filesystem::remove_all(dir);
    state.counters["mean_share_%"] = 100 * total / std::max(wins, 1);
    state.counters["max_share_%"] = 100 * worst;
    state.counters["wins_of_20"] = 20.0 * wins / std::max(played, 1);
}
BENCHMARK(BM_AutopilotCountdownShare)
    ->DenseRange(1, scenes::SceneIndices::dayCount)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
