/*
 * Turns the command line into options to run with, or into an exit status and a message to print.
 * CLI11 writes numbers, flags and the scene name straight into the options, while paths pass
 * through local strings that are copied over once parsing has succeeded. The environment is
 * consulted for the data folder only when the command line names none.
 */
#include "app/Options.hpp"

#include <CLI/CLI.hpp>
#include <cstdlib>

namespace app {

std::filesystem::path defaultDataDir() {
    // A variable that is set but empty counts as unset; an empty base would give a path relative
    // to the current folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "lockdown-patrol";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "lockdown-patrol";
    return std::filesystem::current_path() / "lockdown-patrol-data";
}

ParsedOptions parseOptions(int argc, const char* const* argv) {
    Options options;
    std::string dataDir;
    // Kept apart from options.frames, which must stay empty when --frames is absent: empty means
    // no limit, while 0 stops the run before its first frame.
    int frames = 0;
    std::string logFile, level, script, screenshot, assets;

    CLI::App cli{"Lockdown Patrol: catch the lockdown breakers before the countdown ends.",
                 "lockdown-patrol"};
    cli.add_option("--data-dir", dataDir,
                   "Folder for the saved state (DIR/save) and analytics (DIR/analytics.jsonl); "
                   "default: the user's XDG data folder");
    cli.add_flag("--headless", options.headless,
                 "Run without a window, with a fixed time step, until --frames or a quit");
    auto* framesOption =
        cli.add_option("--frames", frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--dt", options.dt, "Seconds per frame of a headless run (default 1/60)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--seed", options.seed, "Seed of the random source, for repeatable runs");
    cli.add_option("--scene", options.scene, "First scene, by build index or by name");
    cli.add_option("--level", level, "Play a patrol day built from this level file (a player's own day)");
    cli.add_option("--script", script,
                   "Play timed input from this file: one command a line, e.g. 'at 1.5 click StartButton'");
    cli.add_flag("--bot", options.bot,
                 "Let the autopilot play the patrol days (demo, soak runs, benchmarks)");
    cli.add_option("--screenshot", screenshot, "Write a PNG of the last frame to this file (works headless)");
    cli.add_option("--log", logFile, "Also write the log to this file");
    cli.add_option("--assets", assets,
                   "Folder of the game's content (levels, fonts); default: found beside the executable");
    auto* widthOption = cli.add_option("--width", options.width, "Window width in pixels (default 540)")
                            ->check(CLI::Range(64, 8192));
    auto* heightOption = cli.add_option("--height", options.height, "Window height in pixels (default 960)")
                             ->check(CLI::Range(64, 8192));

    try {
        // CLI11 reports a help request by exception too, and CallForHelp derives from ParseError,
        // so its handler has to come first or --help would end with status 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, 0, cli.help()};
    } catch (const CLI::ParseError& e) {
        return {std::nullopt, 2, std::string(e.what()) + "\nRun with --help for the options."};
    }
    options.dataDir = dataDir.empty() ? defaultDataDir() : std::filesystem::path(dataDir);
    if (framesOption->count() > 0)
        options.frames = frames;
    // Asks whether an option was typed, not whether the size changed, so --width 540 counts as a
    // choice although 540 is the default.
    options.sizeChosen = widthOption->count() > 0 || heightOption->count() > 0;
    options.logFile = logFile;
    options.level = level;
    options.script = script;
    options.screenshot = screenshot;
    options.assetsDir = assets;
    options.argv0 = argc > 0 && argv[0] ? argv[0] : "";
    return {options, 0, {}};
}

} // namespace app
