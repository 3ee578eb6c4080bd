// What a patrol day's simulation costs per frame, headless: each shipped day under the autopilot
// (mean and worst frame against the 16.7 ms budget of a 60 Hz frame), and the stress town at
// 250, 500 and 1,000 violators, built by the same builder, where the growth is the figure.
#include "app/bot/Autopilot.hpp"
#include "engine/core/Engine.hpp"
#include "game/foundation/SaveGame.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/level/LevelLoader.hpp"
#include "scenes/level/StressLevel.hpp"
#include "scenes/patrol/PatrolDayBuilder.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;
constexpr double budgetMicroseconds = 1e6 / 60.0;

struct BenchEngine {
    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> engine;

    explicit BenchEngine(const char* label) {
        dir = std::filesystem::temp_directory_path() /
              (std::string("lp-bench-") + label + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::EngineSettings settings;
        settings.persistentDataPath = dir;
        settings.seed = 7;
        settings.assetPath = LP_ASSET_DIR;
        engine = std::make_unique<engine::Engine>(settings);
    }
    ~BenchEngine() {
        engine.reset();
        engine::Log quiet;
        game::SaveGame(dir, quiet).flush(); // the store's writer is done with the folder
        std::filesystem::remove_all(dir);
    }
};

// Times frames one by one so the worst frame can be reported beside the mean. `worst_in_play_us`
// leaves out the frames of a scene change: the one that builds the next scene and the one that
// asks for it (where the store's writer catches up before the scene goes).
void timeFrames(benchmark::State& state, engine::Engine& engine) {
    double worst = 0, worstInPlay = 0, total = 0;
    long long frames = 0;
    for (auto _ : state) {
        const bool builds = engine.sceneLoadPending();
        const auto begin = std::chrono::steady_clock::now();
        engine.step(frameSeconds);
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
        worst = std::max(worst, us);
        if (!builds && !engine.sceneLoadPending())
            worstInPlay = std::max(worstInPlay, us);
        total += us;
        ++frames;
    }
    state.counters["mean_us"] = total / static_cast<double>(std::max(frames, 1LL));
    state.counters["worst_us"] = worst;
    state.counters["worst_in_play_us"] = worstInPlay;
    state.counters["budget_share_%"] = 100.0 * state.counters["mean_us"] / budgetMicroseconds;
}

// A shipped day played by the autopilot, which presses Start, drives, places barriers and moves
// on through the panels as a player would.
void BM_ShippedDayUnderAutopilot(benchmark::State& state) {
    BenchEngine bench("day");
    app::Autopilot::install(*bench.engine);
    scenes::registerBuildList(*bench.engine);
    bench.engine->loadScene(static_cast<int>(state.range(0)) + 2);
    bench.engine->runFrames(3, frameSeconds);
    timeFrames(state, *bench.engine);
}
BENCHMARK(BM_ShippedDayUnderAutopilot)->DenseRange(1, 12)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The stress town: 100 x 100 tiles, N violators walking, time running, nobody driving.
void BM_StressDay(benchmark::State& state) {
    BenchEngine bench("stress");
    const auto level = std::make_shared<const scenes::LevelFile>(
        scenes::makeStressLevel(100, 100, static_cast<int>(state.range(0)), 11));
    bench.engine->sceneList().add("stress",
                                  [level](engine::Engine& e) { scenes::buildPatrolDay(e, *level, 3); });
    bench.engine->loadScene(0);
    bench.engine->runFrames(3, frameSeconds);
    bench.engine->setTimeScale(1);
    timeFrames(state, *bench.engine);
    state.counters["violators"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_StressDay)->Arg(250)->Arg(500)->Arg(1000)->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace
