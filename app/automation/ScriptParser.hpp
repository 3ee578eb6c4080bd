#pragma once

#include "app/automation/AutomationScript.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace app {

// Reads automation scripts: one command a line, "at T <command> <arguments>".
//
//     # comments run from a '#' that starts a word to the end of the line; blank lines are skipped
//     at 0.5 click StartButton
//     at 1   click "Next Day"          names with spaces are quoted
//     at 2   text NameField "Jo \"the\" cop\n"   quoted texts take \" \\ and \n
//
// T is unscaled seconds since the run began, not negative. Lines need not be in time order; the
// script comes out sorted by time, lines of the same time in file order. The first line that does
// not parse stops the reading with a ScriptError naming the source and line:
// "script.txt:7: 'tap' needs two numbers, got 'x'".
class ScriptParser {
public:
    // `source` names the script in messages (usually the file name as the user gave it).
    static AutomationScript parse(std::string_view text, const std::string& source);
    // Reads and parses a file; a file that cannot be read is a ScriptError too.
    static AutomationScript load(const std::filesystem::path& file);
};

} // namespace app
