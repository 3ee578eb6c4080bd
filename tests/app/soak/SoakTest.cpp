// Whole runs of the real executable: the autopilot plays days 1 to 12 headless, and the saved
// state it leaves must add up; a run killed at random moments must leave every file whole.
#include "game/patrol/ScoreManager.hpp"
#include "support/TempDir.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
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

// Starts the game headless under the autopilot; returns the child's pid.
pid_t startBotRun(const fs::path& dataDir, int frames) {
    // The child replaces itself with the game, while the parent returns at once with the pid and
    // has to collect the child through waitFor.
    const pid_t pid = fork();
    if (pid == 0) {
        // Named strings keep the characters alive until execl has read the pointers from c_str().
        const std::string dir = dataDir.string(), count = std::to_string(frames);
        // Seed and scene are fixed, so two runs differ in nothing but frame count and data folder.
        // The list ends in a null pointer, cast because a variadic call does not convert it.
        execl(LP_EXECUTABLE, LP_EXECUTABLE, "--headless", "--bot", "--seed", "3", "--scene", "3", "--frames",
              count.c_str(), "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
        // Reached when execl fails. _exit leaves without running the test program's exit handlers
        // or flushing its copied buffers, and 127 comes out of waitFor as a failed run.
        _exit(127);
    }
    return pid;
}

// Blocks until the child ends. A child ended by a signal gives -1, so a crash cannot pass for exit
// code 0.
int waitFor(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

nlohmann::json readJson(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str()); // throws on a torn or empty file
}

// A key without a file counts as 0, so a counter that was never saved can still be added up.
int readInt(const fs::path& save, const std::string& key) {
    return fs::exists(save / key) ? readJson(save / key).get<int>() : 0;
}

void expectEveryFileParses(const fs::path& save) {
    for (const auto& entry : fs::directory_iterator(save)) {
        if (entry.path().filename().string().starts_with("."))
            continue; // a temporary file of a save that was cut short, never read as a value
        EXPECT_NO_THROW(readJson(entry.path())) << entry.path();
    }
}

TEST(SoakTest, AutopilotRunThroughAllDaysLeavesAConsistentSave) {
    test::TempDir data;
    // The frame count has to be large enough for the autopilot to win day 12, or the history check
    // below fails for a day it never reached.
    ASSERT_EQ(waitFor(startBotRun(data.path(), 40000)), 0);
    const fs::path save = data / "save";
    expectEveryFileParses(save);

    // Each day's history is a string with T for a win and F for a loss: "FFT" adds one win and two
    // losses. The totals counted here are then held against counters the game saves separately.
    int wins = 0, losses = 0;
    for (int day = 1; day <= 12; ++day) {
        const fs::path history = save / ("level" + std::to_string(day) + "Progress");
        ASSERT_TRUE(fs::exists(history)) << "day " << day << " was never finished";
        const std::string letters = readJson(history).get<std::string>();
        wins += static_cast<int>(std::count(letters.begin(), letters.end(), 'T'));
        losses += static_cast<int>(std::count(letters.begin(), letters.end(), 'F'));
        EXPECT_EQ(letters.back(), 'T') << "day " << day << ": the autopilot moves on only after a win";
    }
    EXPECT_EQ(readInt(save, "TotalWin"), wins);
    // Losses are saved in two counters by cause, while the histories do not tell them apart, so
    // the sum is compared.
    EXPECT_EQ(readInt(save, "TotalLooseByTime") + readInt(save, "TotalLooseByDie"), losses);
    EXPECT_EQ(readInt(save, "maxDayCompleted"), 12);

    const int xp = readInt(save, "XP");
    const int level = readInt(save, "currentLevel");
    EXPECT_GT(xp, 0);
    EXPECT_EQ(level, game::ScoreManager::CalculateLevelFromXP(xp));
    // The saved value is the distance left, not a threshold: if the next level starts at 500 XP
    // and the player has 420, it must be 80.
    EXPECT_EQ(readInt(save, "requiredXP"), game::ScoreManager::CalculateXPFromLevel(level + 1) - xp);

    // Analytics sit beside the save, one event a line, a completion for every win.
    std::ifstream events(data / "analytics.jsonl");
    int completions = 0;
    for (std::string line; std::getline(events, line);)
        if (nlohmann::json::parse(line)["name"].get<std::string>().ends_with("Complete"))
            ++completions;
    EXPECT_EQ(completions, wins);
}

// Returns the raw bytes without parsing, so the comparison below also notices a change in
// formatting or number notation.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The analytics lines without their wall-clock times.
std::vector<nlohmann::json> eventsWithoutTimes(const fs::path& file) {
    std::vector<nlohmann::json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        auto event = nlohmann::json::parse(line);
        // The time differs between two runs of the same seed. The other fields and the order of
        // the events stay, so both are compared.
        event.erase("time");
        events.push_back(std::move(event));
    }
    return events;
}

TEST(SoakTest, HeadlessRunsWithTheSameSeedLeaveTheSameSaveAndEvents) {
    test::TempDir first, second;
    ASSERT_EQ(waitFor(startBotRun(first.path(), 9000)), 0);
    ASSERT_EQ(waitFor(startBotRun(second.path(), 9000)), 0);
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(first / "save")) {
        ++files;
        const fs::path twin = second / "save" / entry.path().filename();
        ASSERT_TRUE(fs::exists(twin)) << twin;
        EXPECT_EQ(readText(entry.path()), readText(twin)) << entry.path().filename();
    }
    // Guards against a comparison that passes because hardly anything was saved.
    EXPECT_GT(files, 10u);
    const auto events = eventsWithoutTimes(first / "analytics.jsonl");
    EXPECT_FALSE(events.empty());
    EXPECT_EQ(events, eventsWithoutTimes(second / "analytics.jsonl"));
}

TEST(SoakTest, ARunKilledAtRandomMomentsLeavesEveryFileWhole) {
    test::TempDir data;
    // The fixed seed repeats the same delays in every test run, though what the game is doing when
    // the kill arrives still depends on the machine.
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> millis(20, 400);
    std::size_t mostKeys = 0;
    for (int round = 0; round < 12; ++round) {
        // All rounds share one data folder, so later runs start from whatever a killed run left
        // behind. The huge frame count is there so that the kill ends the run, not the last frame.
        const pid_t pid = startBotRun(data.path(), 1000000);
        std::this_thread::sleep_for(std::chrono::milliseconds(millis(random)));
        // SIGKILL cannot be caught, so the game gets no chance to finish a write or tidy up.
        kill(pid, SIGKILL);
        // Waits until the child is really gone, so that nothing is writing while the files are
        // read.
        waitFor(pid);
        // The kill came before the save folder existed, which leaves nothing to check in this
        // round.
        if (!fs::exists(data / "save"))
            continue;
        expectEveryFileParses(data / "save");
        // Temporary files are left out, so a run that managed no complete save does not count as
        // evidence.
        std::size_t keys = 0;
        for (const auto& entry : fs::directory_iterator(data / "save"))
            keys += !entry.path().filename().string().starts_with(".");
        mostKeys = std::max(mostKeys, keys);
    }
    EXPECT_GT(mostKeys, 0u) << "no run lived long enough to save anything, so nothing was tested";
}

} // namespace
