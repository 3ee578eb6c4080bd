/*
 * Checks the command line from outside by running the real executable through a shell: status 0
 * for a normal run, 2 for input it refuses and 3 when progress could not be saved, each failure
 * with a message that says why. The default data folder is the exception, tested by calling
 * app::defaultDataDir directly under a changed environment.
 */
#include "app/Options.hpp"
#include "support/RunCommand.hpp"
#include "support/TempDir.hpp"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using test::RunResult;

// Runs the real executable, as a user would from a shell.
RunResult run(const std::string& arguments) {
    return test::runCommand(std::string(LP_EXECUTABLE) + " " + arguments);
}

std::string tempDataDir() {
    return std::string(LP_TEST_BINARY_DIR) + "/cli-data";
}

TEST(CommandLineTest, HelpDocumentsEveryOptionAndExitsZero) {
    const RunResult result = run("--help");
    EXPECT_EQ(result.status, 0);
    // The list is kept by hand, so a new option is only checked once it is added here.
    for (const char* option : {"--data-dir", "--headless", "--frames", "--dt", "--seed", "--scene", "--level",
                               "--script", "--bot", "--screenshot", "--log", "--width", "--height"})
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
    // Each message must name what was wrong, be it the option, the scene or the file. /dev/zero
    // never ends, so it has to be refused for its kind before anything tries to read it whole.
    const std::vector<Case> cases = {
        {"--bogus", "--bogus"},
        {"--frames minus", "--frames"},
        {"--dt -1", "--dt"},
        {"--headless --frames 1 --scene nowhere --data-dir /tmp/lp-cli-test", "nowhere"},
        {"--headless --script /nonexistent/script.txt --data-dir /tmp/lp-cli-bad", "script.txt"},
        {"--headless --level /nonexistent/day.level --data-dir /tmp/lp-cli-bad", "day.level"},
        {"--headless --script /dev/zero --data-dir /tmp/lp-cli-bad", "it is a device, not a regular file"},
    };
    for (const Case& c : cases) {
        const RunResult result = run(c.arguments);
        EXPECT_EQ(result.status, 2) << c.arguments << "\n" << result.output;
        EXPECT_THAT(result.output, ::testing::HasSubstr(c.says)) << c.arguments;
    }
    // Of the 5000 characters the message repeats 80, followed by three dots.
    const RunResult longName = run("--headless --frames 1 --data-dir /tmp/lp-cli-bad --scene " + std::string(5000, 'x'));
    EXPECT_EQ(longName.status, 2);
    EXPECT_THAT(longName.output, ::testing::HasSubstr("no scene \"" + std::string(80, 'x') + "...\""));
    EXPECT_LT(longName.output.size(), 300u) << "the name is not echoed whole";
}

TEST(CommandLineTest, AMalformedLevelOrScriptIsRefusedWithItsPlaceAndWritesNothing) {
    const std::string dir = std::string(LP_TEST_BINARY_DIR) + "/cli-refused";
    // Leftovers of an earlier run would spoil the last check, that no save folder appears.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // The streams live in a block of their own so that both files are flushed and closed
        // before the game opens them.
        std::ofstream level(dir + "/broken.level");
        level << "day: 1\ntype: CatchPeople\ncountdown: 60\ncheckpoints: 2\nmap:\n%%%\n%Cx\n%%%\n";
        std::ofstream script(dir + "/broken.txt");
        script << "# fine\nat 1 click StartButton\nat two quit\n";
    }
    const RunResult level =
        run("--headless --frames 5 --level " + dir + "/broken.level --data-dir " + dir + "/data");
    EXPECT_EQ(level.status, 2);
    EXPECT_THAT(level.output, ::testing::HasSubstr("broken.level:7:3"));
    const RunResult script =
        run("--headless --frames 5 --script " + dir + "/broken.txt --data-dir " + dir + "/data");
    EXPECT_EQ(script.status, 2);
    EXPECT_THAT(script.output, ::testing::HasSubstr("broken.txt:3"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/data/save")) << "bad input writes nothing";
}

// A disk that takes nothing more (the file-size limit at zero, its signal ignored so writes fail
// as on a full disk): the day plays on, and the headless run says that progress was not kept and
// why, and exits with status 3.
TEST(CommandLineTest, AHeadlessRunWhoseSavesFailedSaysSoAndExitsWithStatusThree) {
    const test::TempDir data;
    // The game inherits both settings from the shell. Without the trap, the signal would kill it
    // at its first write; ignored, the write fails with the error whose text is "File too large".
    const RunResult result = test::runCommand("trap '' XFSZ; ulimit -f 0; " + std::string(LP_EXECUTABLE) +
                                              " --headless --scene 3 --frames 120 --data-dir " +
                                              data.path().string());
    EXPECT_EQ(result.status, 3) << result.output;
    EXPECT_THAT(result.output, ::testing::HasSubstr("progress was not kept"));
    EXPECT_THAT(result.output, ::testing::HasSubstr("File too large"));

    // The limit ended with the first shell. The same scene and folder now give status 0, so the 3
    // came from the failed writes.
    const RunResult fine = run("--headless --scene 3 --frames 120 --data-dir " + data.path().string());
    EXPECT_EQ(fine.status, 0) << fine.output;
}

TEST(CommandLineTest, DataDirDefaultsToTheXdgDataFolder) {
    // XDG_DATA_HOME is tried first; once it is unset, the folder is derived from HOME with
    // .local/share in between.
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(app::defaultDataDir(), std::filesystem::path("/tmp/xdg-test/lockdown-patrol"));
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(app::defaultDataDir(), std::filesystem::path("/home/player/.local/share/lockdown-patrol"));
}

} // namespace
