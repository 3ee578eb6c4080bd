#include "app/Options.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct RunResult {
    int status = -1;
    std::string output; // stdout and stderr together
};

// Runs the real executable, as a user would from a shell.
RunResult run(const std::string& arguments) {
    const std::string command = std::string(LP_EXECUTABLE) + " " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        result.output += buffer.data();
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

std::string tempDataDir() { return std::string(LP_TEST_BINARY_DIR) + "/cli-data"; }

TEST(CommandLineTest, HelpDocumentsEveryOptionAndExitsZero) {
    const RunResult result = run("--help");
    EXPECT_EQ(result.status, 0);
    for (const char* option : {"--data-dir", "--headless", "--frames", "--dt", "--seed", "--scene", "--log"})
        EXPECT_THAT(result.output, ::testing::HasSubstr(option));
}

TEST(CommandLineTest, HeadlessRunStepsTheRequestedFramesAndExitsZero) {
    const RunResult result = run("--headless --frames 10 --data-dir " + tempDataDir());
    EXPECT_EQ(result.status, 0) << result.output;
}

TEST(CommandLineTest, BadInputExitsWithStatusTwoAndAClearMessage) {
    struct Case {
        const char* arguments;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"--bogus", "--bogus"},
        {"--frames minus", "--frames"},
        {"--dt -1", "--dt"},
        {"--headless --frames 1 --scene nowhere --data-dir /tmp/lp-cli-test", "nowhere"},
    };
    for (const Case& c : cases) {
        const RunResult result = run(c.arguments);
        EXPECT_EQ(result.status, 2) << c.arguments << "\n" << result.output;
        EXPECT_THAT(result.output, ::testing::HasSubstr(c.says)) << c.arguments;
    }
}

TEST(CommandLineTest, DataDirDefaultsToTheXdgDataFolder) {
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(app::defaultDataDir(), std::filesystem::path("/tmp/xdg-test/lockdown-patrol"));
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(app::defaultDataDir(), std::filesystem::path("/home/player/.local/share/lockdown-patrol"));
}

} // namespace
