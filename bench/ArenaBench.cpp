// The arena's costs per frame: the simulation of a run with 30 and with 1,000 live rows
// (headless, scrolling, the player pressing whenever rows are needed), and a drawn 540 x 960
// frame through SDL's software renderer while the player taps a dark tile ten times a second.
#include "engine/camera/Camera.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/sdl/SdlRenderer.hpp"
#include "engine/sdl/SdlWindow.hpp"
#include "game/arena/LevelProgression.hpp"
#include "game/arena/Spawner.hpp"
#include "game/arena/TileInfo.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/arena/ArenaBuilder.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using game::TapTiles::LevelProgression;
using game::TapTiles::Spawner;
using game::TapTiles::TileInfo;

constexpr float step = 1.0f / 60.0f;
constexpr double frameBudgetUs = 1e6 / 60.0;
constexpr double drawnBudgetMs = 8.0;

// A save folder of the benchmark's own, gone when it ends.
struct ScratchSave {
    fs::path path = fs::temp_directory_path() / ("lp-bench-arena-" + std::to_string(getpid()));
    ScratchSave() { fs::create_directories(path); }
    ~ScratchSave() { fs::remove_all(path); }
};

engine::EngineSettings arenaSettings(const ScratchSave& save) {
    engine::EngineSettings settings;
    settings.persistentDataPath = save.path;
    settings.seed = 7;
    settings.assetPath = LP_ASSET_DIR;
    return settings;
}

// Opens the arena, lets its cover fade and starts the scroll.
void startRun(engine::Engine& engine) {
    scenes::registerBuildList(engine);
    engine.loadScene(scenes::BuildList::arena);
    engine.runFrames(60, step);
    LevelProgression::instance->setEnabled(true);
}

// The rows still alive: those made, less those that have fallen far enough below the camera.
int liveRows(engine::Engine& engine) {
    const float camera = engine::Camera::main(engine)->transform().position().y;
    const float gone = camera - TileInfo::cleanUpDistance - scenes::ArenaBuilder::firstRowHeight;
    const int below = std::max(0, static_cast<int>(std::ceil(gone / Spawner::instance->nextSpawnDistance)));
    return Spawner::instance->rowsSpawned() - below;
}

// A press beside the rows: it taps nothing and adds a row, as every press does.
void pressBesideTheRows(engine::Engine& engine) {
    engine::Camera& camera = *engine::Camera::main(engine);
    const engine::Vector3 world{2.7f, camera.transform().position().y, 0};
    engine::Input::of(engine).queue().tap(1, camera.worldToScreenPoint(world).xy());
}

void BM_ArenaSimulationFrame(benchmark::State& state) {
    const ScratchSave save;
    engine::Engine engine(arenaSettings(save));
    startRun(engine);
    const int rows = static_cast<int>(state.range(0));
    while (liveRows(engine) < rows)
        Spawner::instance->Spawn();
    double total = 0, worst = 0;
    long long frames = 0, rowsSeen = 0;
    for (auto _ : state) {
        if (liveRows(engine) < rows)
            pressBesideTheRows(engine);
        const auto begin = std::chrono::steady_clock::now();
        engine.step(step);
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
        total += us;
        worst = std::max(worst, us);
        rowsSeen += liveRows(engine);
        ++frames;
    }
    state.counters["mean_us"] = total / static_cast<double>(frames);
    state.counters["worst_us"] = worst;
    state.counters["budget_share_%"] = 100 * state.counters["mean_us"] / frameBudgetUs;
    state.counters["live_rows"] = static_cast<double>(rowsSeen) / static_cast<double>(frames);
}
BENCHMARK(BM_ArenaSimulationFrame)->Arg(30)->Arg(1000)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The lowest dark tile of a row not yet tapped, in view.
TileInfo* nextDarkTile(engine::Engine& engine) {
    const float camera = engine::Camera::main(engine)->transform().position().y;
    TileInfo* lowest = nullptr;
    for (TileInfo* tile : engine.findObjectsOfType<TileInfo>()) {
        const float y = tile->transform().position().y;
        if (tile->isDark() && !tile->rowClicked() && y > camera - 3.5f &&
            (!lowest || y < lowest->transform().position().y))
            lowest = tile;
    }
    return lowest;
}

void BM_ArenaDrawnFrameOffscreen(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const ScratchSave save;
    engine::Engine engine(arenaSettings(save));
    std::string error;
    auto window =
        engine::SdlWindow::open({.title = "bench", .width = 540, .height = 960, .offscreen = true}, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine.addSystem<engine::SdlRenderer>(engine, window, engine::SdlRendererSettings{LP_ASSET_DIR, {}});
    startRun(engine);
    double total = 0, worst = 0;
    long long frames = 0, over = 0;
    for (auto _ : state) {
        if (frames % 6 == 0) { // ten taps a second
            state.PauseTiming();
            if (TileInfo* tile = nextDarkTile(engine)) {
                const engine::Vector3 at = tile->transform().position();
                engine::Input::of(engine).queue().tap(
                    1, engine::Camera::main(engine)->worldToScreenPoint(at).xy());
            }
            state.ResumeTiming();
        }
        const auto begin = std::chrono::steady_clock::now();
        engine.step(step);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        total += ms;
        worst = std::max(worst, ms);
        over += ms > drawnBudgetMs ? 1 : 0;
        ++frames;
    }
    state.counters["mean_ms"] = total / static_cast<double>(frames);
    state.counters["worst_ms"] = worst;
    state.counters["frames_over_8ms"] = static_cast<double>(over);
}
BENCHMARK(BM_ArenaDrawnFrameOffscreen)->Iterations(1200)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
