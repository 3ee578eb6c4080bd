// Figures of the whole game: a frame drawn into an offscreen 540 x 960 window with the software
// renderer, the cold start of the executable to the first drawn frame of the menu, and the peak
// memory of an autopilot run through days 1 to 12, measured in the game's own process.
#include "app/bot/Autopilot.hpp"
#include "engine/core/Engine.hpp"
#include "engine/sdl/SdlRenderer.hpp"
#include "engine/sdl/SdlWindow.hpp"
#include "scenes/BuildList.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path scratchDir(const char* label) {
    auto dir = fs::temp_directory_path() / (std::string("lp-bench-") + label + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

[[noreturn]] void execGame(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(LP_EXECUTABLE)};
    for (const auto& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(LP_EXECUTABLE, argv.data());
    _exit(127);
}

// Runs the executable with `arguments` and waits; returns its resource use.
rusage runGame(const std::vector<std::string>& arguments) {
    const pid_t pid = fork();
    if (pid == 0)
        execGame(arguments);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return usage;
}

// A "VmHWM:" line of /proc/PID/status, in KiB.
std::optional<long> highWaterMarkKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return std::nullopt;
}

// Runs the executable with `arguments` and returns the peak resident memory of the game's own
// process image. The rusage of a child will not do: a forked child starts as a copy of this
// (large) benchmark process, and the kernel carries that copy's size into the child's maximum
// when it executes the game. So the game runs traced, and its own high-water mark is read from
// /proc in the moment before it exits, when its memory is still there to be read.
std::optional<long> peakResidentKiB(const std::vector<std::string>& arguments, std::string& error) {
    const pid_t pid = fork();
    if (pid == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execGame(arguments); // stops with SIGTRAP once the game's image is in place
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFSTOPPED(status) ||
        ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL) != 0) {
        error = "cannot trace the game (ptrace refused)";
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return std::nullopt;
    }
    std::optional<long> peak;
    ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    while (waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
        int forward = 0;
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8)))
            peak = highWaterMarkKiB(pid);
        else
            forward = WSTOPSIG(status); // the game's own signals go on to it
        ptrace(PTRACE_CONT, pid, nullptr, forward);
    }
    if (!peak)
        error = "the game's high-water mark could not be read";
    return peak;
}

// A patrol day in play, drawn every frame: world, lights and HUD.
void BM_DrawnFrameOffscreen(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path dir = scratchDir("drawn");
    {
        engine::EngineSettings settings;
        settings.persistentDataPath = dir;
        settings.seed = 7;
        settings.assetPath = LP_ASSET_DIR;
        engine::Engine engine(settings);
        std::string error;
        auto window = engine::SdlWindow::open(
            {.title = "bench", .width = 540, .height = 960, .offscreen = true}, error);
        if (!window) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine.addSystem<engine::SdlRenderer>(engine, window, engine::SdlRendererSettings{LP_ASSET_DIR, {}});
        app::Autopilot::install(engine);
        scenes::registerBuildList(engine);
        engine.loadScene(static_cast<int>(state.range(0)) + 2);
        engine.runFrames(120, 1.0f / 60.0f); // started and driving
        for (auto _ : state)
            engine.step(1.0f / 60.0f);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_DrawnFrameOffscreen)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();

// From starting the process to the menu's first frame written as a picture, then exiting.
void BM_ColdStartToFirstMenuFrame(benchmark::State& state) {
    const fs::path dir = scratchDir("cold");
    for (auto _ : state)
        runGame({"--headless", "--scene", "1", "--frames", "1", "--screenshot", (dir / "menu.png").string(),
                 "--data-dir", dir.string()});
    fs::remove_all(dir);
}
BENCHMARK(BM_ColdStartToFirstMenuFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The autopilot plays days 1 to 12 headless; the figure is the game process's own peak resident
// memory, whatever the size of this benchmark process when it starts the game.
void BM_AutopilotRunPeakMemory(benchmark::State& state) {
    const fs::path dir = scratchDir("soak");
    std::optional<long> peakKiB;
    std::string error;
    for (auto _ : state)
        peakKiB = peakResidentKiB({"--headless", "--bot", "--seed", "3", "--scene", "3", "--frames", "40000",
                                   "--data-dir", dir.string()},
                                  error);
    fs::remove_all(dir);
    if (!peakKiB) {
        state.SkipWithError(error.c_str());
        return;
    }
    state.counters["peak_MiB"] = static_cast<double>(*peakKiB) / 1024.0;
}
BENCHMARK(BM_AutopilotRunPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
