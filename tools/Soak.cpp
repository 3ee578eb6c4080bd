// `make soak`: the autopilot plays over one data folder and is killed SOAK_KILLS times at random
// moments. After each kill the folder must hold nothing broken:
//  - every key's file parses as JSON (a key is replaced whole or not at all);
//  - every line of analytics.jsonl parses (an event is one whole line);
//  - at most one temporary file, the one being written when the kill came;
//  - once the store has opened the folder (completing a batch the kill cut short), the totals that
//    a day's end saves in one frame agree: the wins and losses counted match the letters of the
//    days' histories, and the level and the points still needed match the experience points.
// Prints "broken N of KILLS" (and what was broken, for the first few) and fails when N > 0.
#include "engine/core/Log.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/ScoreManager.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace keys = game::keys;

pid_t startRun(const std::string& game, const fs::path& data, int seed) {
    std::fflush(stdout); // or the child's copy of what is buffered would come out again
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        const std::string dir = data.string(), seedText = std::to_string(seed);
        ::execl(game.c_str(), game.c_str(), "--headless", "--bot", "--scene", "3", "--seed", seedText.c_str(),
                "--frames", "100000000", "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isTemporary(const std::string& name) {
    return name.size() > 8 && name.front() == '.' && name[name.size() - 7] == '.';
}

// What is broken in the folder after a kill; empty when nothing is.
std::vector<std::string> problems(const fs::path& data) {
    std::vector<std::string> found;
    const fs::path save = data / "save";
    if (fs::exists(save)) {
        int temporaries = 0;
        for (const auto& entry : fs::directory_iterator(save)) {
            const std::string name = entry.path().filename().string();
            if (isTemporary(name)) {
                ++temporaries;
            } else if (name.front() != '.' && !nlohmann::json::accept(readAll(entry.path()))) {
                found.push_back(fmt::format("the key {} does not parse: {}", name, readAll(entry.path())));
            }
        }
        if (temporaries > 1)
            found.push_back(fmt::format("{} temporary files were left", temporaries));
    }
    std::ifstream events(data / "analytics.jsonl");
    int lineNumber = 0;
    for (std::string line; std::getline(events, line);) {
        ++lineNumber;
        if (!nlohmann::json::accept(line))
            found.push_back(fmt::format("analytics line {} does not parse: {}", lineNumber, line));
    }
    if (!fs::exists(save))
        return found;

    // What the next run would find, the store having opened the folder.
    engine::Log quiet;
    game::SaveGame store(save, quiet);
    int wins = 0, losses = 0;
    for (int day = 0; day <= 99; ++day) {
        const std::string history = store.exists(keys::levelProgress(day)) ? store.load(keys::levelProgress(day)) : "";
        wins += static_cast<int>(std::count(history.begin(), history.end(), 'T'));
        losses += static_cast<int>(std::count(history.begin(), history.end(), 'F'));
    }
    const int won = store.load(keys::totalWin, 0);
    const int lost = store.load(keys::totalLooseByTime, 0) + store.load(keys::totalLooseByDie, 0);
    if (won != wins || lost != losses)
        found.push_back(fmt::format("the days' histories hold {} wins and {} losses, the totals {} and {}", wins,
                                    losses, won, lost));
    if (store.exists(keys::xp)) {
        const int xp = store.load(keys::xp);
        const int level = store.load(keys::currentLevel);
        const int required = store.load(keys::requiredXP);
        using game::ScoreManager;
        if (level != ScoreManager::CalculateLevelFromXP(xp) ||
            required != ScoreManager::CalculateXPFromLevel(level + 1) - xp)
            found.push_back(fmt::format("XP {} does not match level {} and {} points still needed", xp, level, required));
    }
    return found;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: soak GAME KILLS\n");
        return 2;
    }
    const std::string game = argv[1];
    const int kills = std::max(std::atoi(argv[2]), 1);
    const char* seedText = std::getenv("SOAK_SEED");
    const unsigned seed = seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> microseconds(20'000, 400'000);

    char pattern[] = "/tmp/lockdown-patrol-soak-XXXXXX";
    if (!::mkdtemp(pattern)) {
        fmt::print(stderr, "soak: cannot make a data folder\n");
        return 2;
    }
    const fs::path data = pattern;
    fmt::print("soak: {} kills of {} over {} (SOAK_SEED={})\n", kills, game, data.string(), seed);

    int broken = 0;
    for (int round = 1; round <= kills; ++round) {
        const pid_t pid = startRun(game, data, round);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFEXITED(status)) {
            fmt::print(stderr, "soak: the game ended by itself in round {} (status {})\n", round, WEXITSTATUS(status));
            return 2;
        }
        const std::vector<std::string> found = problems(data);
        if (!found.empty() && ++broken <= 5)
            for (const std::string& problem : found)
                fmt::print("round {}: {}\n", round, problem);
        if (round % 100 == 0)
            fmt::print("soak: {} kills, {} broken\n", round, broken);
    }
    int keys = 0;
    for (const auto& entry : fs::directory_iterator(data / "save"))
        keys += entry.path().filename().string().front() != '.';
    fmt::print("soak: the folder holds {} keys and {} bytes of analytics\n", keys,
               fs::exists(data / "analytics.jsonl") ? fs::file_size(data / "analytics.jsonl") : 0);
    fmt::print("broken {} of {}\n", broken, kills);
    std::error_code ignored;
    if (broken == 0)
        fs::remove_all(data, ignored);
    return broken == 0 ? 0 : 1;
}
