/*
 * Parses the command line, then runs the game or exits with a message.
 */
#include "app/GameRunner.hpp"
#include "app/Options.hpp"

#include <cstdio>
#include <fmt/core.h>

int main(int argc, char** argv) {
    const app::ParsedOptions parsed = app::parseOptions(argc, argv);
    // Missing options can still be success: exit code 0 prints to stdout.
    if (!parsed.options) {
        fmt::print(parsed.exitCode == 0 ? stdout : stderr, "{}\n", parsed.message);
        return parsed.exitCode;
    }
    return app::runGame(*parsed.options);
}
