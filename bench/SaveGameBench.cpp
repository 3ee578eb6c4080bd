// The saved-state store: one key saved (what the frame pays, and what the writer pays to put it on
// the disk) and loaded, and the writes a catch makes in a frame.
#include "engine/core/Log.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

std::filesystem::path benchDir() {
    auto dir = std::filesystem::temp_directory_path() / ("lp-bench-save-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_SaveOneKey(benchmark::State& state) {
    engine::Log log;
    game::SaveGame save(benchDir(), log);
    int value = 0;
    for (auto _ : state)
        save.save(game::keys::coins, ++value);
    save.flush(); // or the writer could make the folder again after it is removed
    std::filesystem::remove_all(benchDir());
}
BENCHMARK(BM_SaveOneKey)->Unit(benchmark::kMicrosecond);

// The same save waited for until it is on the disk: the work the store's writer thread now does
// off the frame (journal, key, flushes).
void BM_SaveOneKeyToDisk(benchmark::State& state) {
    engine::Log log;
    game::SaveGame save(benchDir(), log);
    int value = 0;
    for (auto _ : state) {
        save.save(game::keys::coins, ++value);
        save.flush();
    }
    std::filesystem::remove_all(benchDir());
}
BENCHMARK(BM_SaveOneKeyToDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LoadOneKey(benchmark::State& state) {
    engine::Log log;
    game::SaveGame save(benchDir(), log);
    save.save(game::keys::coins, 1234);
    for (auto _ : state)
        benchmark::DoNotOptimize(save.load(game::keys::coins));
    save.flush();
    std::filesystem::remove_all(benchDir());
}
BENCHMARK(BM_LoadOneKey)->Unit(benchmark::kMicrosecond);

// A catch reads and writes "totalNPCKilled" and, for the car's own catches, "TouchKilledNPC".
void BM_CatchStoreWrites(benchmark::State& state) {
    engine::Log log;
    game::SaveGame save(benchDir(), log);
    for (auto _ : state) {
        save.save(game::keys::totalNPCKilled, save.load(game::keys::totalNPCKilled, 0) + 1);
        save.save(game::keys::touchKilledNPC, save.load(game::keys::touchKilledNPC, 0) + 1);
    }
    save.flush();
    std::filesystem::remove_all(benchDir());
}
BENCHMARK(BM_CatchStoreWrites)->Unit(benchmark::kMicrosecond);

} // namespace
