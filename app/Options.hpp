#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// What the command line asked for. The game's own settings live in the saved state, not here:
// these options belong to the desktop build, for development, demos and automation.
struct Options {
    std::filesystem::path dataDir; // the save lives in dataDir/save
    bool headless = false;
    std::optional<int> frames; // stop after this many frames
    double dt = 1.0 / 60.0;    // fixed step of headless runs
    std::uint64_t seed = 0;
    std::string scene;                // build index or name of the first scene; empty: the first
    std::filesystem::path level;      // a patrol day built from this level file instead
    std::filesystem::path script;     // timed input to play
    bool bot = false;                 // the autopilot plays the patrol days
    std::filesystem::path screenshot; // a PNG of the last frame
    std::filesystem::path logFile;
    std::filesystem::path assetsDir; // --assets; empty: found beside the executable (see AssetLocator)
    std::string argv0;               // how the executable was started, when /proc cannot say
    int width = 540, height = 960; // window size in pixels
    bool sizeChosen = false;       // --width or --height given: scenes' orientation wishes leave it

    std::filesystem::path saveDir() const { return dataDir / "save"; }
};

// The outcome of reading the command line: options to run with, or an exit status and a message
// (for --help, and for bad input, which exits with status 2).
struct ParsedOptions {
    std::optional<Options> options;
    int exitCode = 0;
    std::string message;
};

ParsedOptions parseOptions(int argc, const char* const* argv);

// $XDG_DATA_HOME/lockdown-patrol, or ~/.local/share/lockdown-patrol.
std::filesystem::path defaultDataDir();

} // namespace app
