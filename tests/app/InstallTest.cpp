#include "support/RunCommand.hpp"
#include "support/TempDir.hpp"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

// Installs this build under a fresh prefix and runs the installed game from somewhere else, so
// nothing it finds can come from the source or build tree.
TEST(InstallTest, TheInstalledGameFindsItsContentAndPlaysADay) {
    test::TempDir prefix;
    const auto install = test::runCommand(std::string(LP_CMAKE_COMMAND) + " --install " + LP_BINARY_DIR +
                                          " --prefix " + prefix.path().string());
    ASSERT_EQ(install.status, 0) << install.output;
    const fs::path game = prefix.path() / "bin" / "lockdown-patrol";
    ASSERT_TRUE(fs::exists(game));
    ASSERT_TRUE(fs::exists(prefix.path() / "share/lockdown-patrol/assets/levels/day01.level"));

    const fs::path shot = prefix.path() / "day1.png";
    const auto played = test::runCommand("cd / && " + game.string() + " --headless --frames 30 --scene 3 --data-dir " +
                                         (prefix.path() / "data").string() + " --screenshot " + shot.string());
    EXPECT_EQ(played.status, 0) << played.output;
    EXPECT_GT(fs::file_size(shot), 1000u) << "a drawn frame, fonts and all";

    // Moved away from its content, the game says how to point it there.
    test::TempDir elsewhere;
    const fs::path moved = elsewhere.path() / "lockdown-patrol";
    fs::copy_file(game, moved);
    const auto lost = test::runCommand(moved.string() + " --headless --frames 1 --data-dir " +
                                       (prefix.path() / "data").string());
    EXPECT_EQ(lost.status, 2);
    EXPECT_THAT(lost.output, ::testing::HasSubstr("--assets"));
    const auto pointed = test::runCommand(moved.string() + " --headless --frames 1 --data-dir " +
                                          (prefix.path() / "data").string() + " --assets " +
                                          (prefix.path() / "share/lockdown-patrol/assets").string());
    EXPECT_EQ(pointed.status, 0) << pointed.output;
}

} // namespace
