#pragma once

#include <stdexcept>
#include <string>

namespace app {

// What goes wrong with an automation script: a line that does not parse, or a command that cannot
// be carried out in the running scene. The message is meant for the person who wrote the script,
// and says where ("script.txt:7: ...") once the parser or the player has added the place.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace app
