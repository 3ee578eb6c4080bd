#pragma once

#include "app/automation/ScriptCommand.hpp"

#include <string>
#include <vector>

namespace app {

// A parsed automation script: its commands sorted by time (commands of the same time keep their
// order in the file), and the name it was read from, for messages.
struct AutomationScript {
    std::string source; // "script.txt"
    std::vector<ScriptCommand> commands;

    // "script.txt:7", the place of a command in messages.
    std::string where(const ScriptCommand& command) const {
        return source + ":" + std::to_string(command.line);
    }
};

} // namespace app
