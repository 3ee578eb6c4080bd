// The research lab: reading its question table (the shipped one, and one of 10,000 lines beside a
// bare split of the same text into lines), building the lab (shipped, and with 1,000 questions,
// beside building the menu), a frame while a research counts down (beside an idle menu frame), and
// one check of the menu's attention badge (beside one load from the store).
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/WallClock.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/research/CsvTable.hpp"
#include "game/research/DNATimer.hpp"
#include "game/research/ResearchNotification.hpp"
#include "scenes/menu/MenuBuilder.hpp"
#include "scenes/research/ResearchLabBuilder.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
constexpr float frameSeconds = 1.0f / 60.0f;

std::string shippedQuestions() {
    std::ifstream in(fs::path(LP_ASSET_DIR) / "research" / "questions.csv", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A table of `rows` questions as long as the shipped ones, one quoted cell each.
std::string generatedQuestions(int rows) {
    std::string table = "id,difficulty,question,correct,wrong1,wrong2,wrong3\n";
    static constexpr const char* words[] = {"Easy", "Medium", "Hard"};
    for (int k = 0; k < rows; ++k)
        table += fmt::format(
            "Q{},{},How long should you wash your hands with soap and water, question {}?,"
            "\"At least 20 seconds, or more\",About 2 seconds,Just a quick rinse,Until they look clean\n",
            k, words[k * 3 / std::max(rows, 1)], k);
    return table;
}

std::string tableOf(int rows) {
    return rows == 0 ? shippedQuestions() : generatedQuestions(rows);
}

// A headless engine over a fresh save, with the lab's content: the shipped tables, or `rows`
// generated questions beside the shipped myths.
struct LabBench {
    fs::path dir;
    std::unique_ptr<engine::Engine> engine;
    scenes::ResearchLab lab;

    LabBench(const char* label, int rows) {
        dir = fs::temp_directory_path() / (std::string("lp-bench-") + label + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "save");
        fs::copy(LP_ASSET_DIR, dir / "assets", fs::copy_options::recursive);
        if (rows > 0)
            std::ofstream(dir / "assets" / "research" / "questions.csv", std::ios::binary)
                << generatedQuestions(rows);
        engine::EngineSettings settings;
        settings.persistentDataPath = dir / "save";
        settings.seed = 7;
        settings.assetPath = dir / "assets";
        engine = std::make_unique<engine::Engine>(settings);
        auto& list = engine->sceneList();
        list.add("Empty", [](engine::Engine&) {});
        list.add("Lab", [this](engine::Engine& e) { lab = scenes::buildResearchLab(e); });
        list.add("Menu", [](engine::Engine& e) { scenes::buildMenu(e); });
    }
    ~LabBench() {
        engine.reset();
        fs::remove_all(dir);
    }
    game::SaveGame save() { return game::SaveGame(dir / "save", engine->log()); }
    void open(const char* scene) {
        engine->loadScene(scene);
        engine->step(frameSeconds);
    }
};

void BM_ReadQuestionTable(benchmark::State& state) {
    const std::string text = tableOf(static_cast<int>(state.range(0)));
    std::size_t rows = 0;
    for (auto _ : state) {
        const game::CsvTable table = game::CsvTable::parse(text);
        rows = table.rows.size();
        benchmark::DoNotOptimize(table);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadQuestionTable)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The floor of any reader: the same text cut into lines, nothing copied.
void BM_SplitLinesOnly(benchmark::State& state) {
    const std::string text = tableOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::size_t lines = 0;
        for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1, ++lines)
            if (text.find('\n', at) == std::string::npos)
                break;
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_SplitLinesOnly)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Building a scene and running its creation calls (the lab reads its tables and builds a card per
// question here); the scene is taken down again outside the timing.
void timeBuilds(benchmark::State& state, LabBench& bench, void (*build)(engine::Engine&)) {
    for (auto _ : state) {
        {
            engine::Engine::CreationBatch batch(*bench.engine);
            build(*bench.engine);
        }
        state.PauseTiming();
        bench.open("Empty");
        state.ResumeTiming();
    }
}

void BM_BuildResearchLab(benchmark::State& state) {
    LabBench bench("lab-build", static_cast<int>(state.range(0)));
    bench.save().save(game::keys::currentLevel, 20);
    timeBuilds(state, bench, [](engine::Engine& e) { scenes::buildResearchLab(e); });
}
BENCHMARK(BM_BuildResearchLab)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_BuildMenu(benchmark::State& state) {
    LabBench bench("menu-build", 0);
    timeBuilds(state, bench, [](engine::Engine& e) { scenes::buildMenu(e); });
}
BENCHMARK(BM_BuildMenu)->Unit(benchmark::kMillisecond);

// A headless frame of the lab while a research counts down (its countdown, its dots, the lab's keys,
// the layout of the whole grid).
void BM_LabFrameWhileCounting(benchmark::State& state) {
    LabBench bench("lab-frame", static_cast<int>(state.range(0)));
    game::SaveGame save = bench.save();
    save.save(game::keys::currentLevel, 20);
    save.save(game::keys::researchingIndex, 0);
    save.save(game::keys::researchEndTime, bench.engine->clock().now().addSeconds(5));
    bench.open("Lab");
    bench.engine->step(frameSeconds);
    game::DNATimer& countdown = *bench.lab.researchTimer;
    for (auto _ : state) {
        countdown.CurrentTime = 5; // counting, however many frames the measurement takes
        bench.engine->step(frameSeconds);
    }
    state.counters["counting"] = countdown.TimeUp ? 0 : 1;
}
BENCHMARK(BM_LabFrameWhileCounting)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_MenuFrame(benchmark::State& state) {
    LabBench bench("menu-frame", 0);
    bench.open("Menu");
    for (int i = 0; i < 120; ++i)
        bench.engine->step(frameSeconds);
    for (auto _ : state)
        bench.engine->step(frameSeconds);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

// The badge's worst case: every card open and solved, so each check reads every question's tries;
// a level far past the questions reads no more.
void BM_ResearchBadgeCheck(benchmark::State& state) {
    LabBench bench("badge", 0);
    game::SaveGame save = bench.save();
    const int questions = static_cast<int>(game::CsvTable::parse(shippedQuestions()).rows.size());
    save.save(game::keys::currentLevel, state.range(0) ? std::numeric_limits<int>::max() : questions);
    for (int p = 0; p < questions; ++p)
        save.save(game::keys::questionTries(p), -1);
    game::ResearchNotification* badge = nullptr;
    {
        engine::Engine::CreationBatch batch(*bench.engine);
        badge = &bench.engine->createObject("ResearchButton").addComponent<game::ResearchNotification>();
        badge->questionCount = questions;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(badge->labNeedsPlayer());
    state.counters["keys_read"] = questions;
}
BENCHMARK(BM_ResearchBadgeCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
