// The automation script parser on any bytes: a ScriptError or a script whose commands are in
// time order, every time finite.
#include "app/automation/ScriptError.hpp"
#include "app/automation/ScriptParser.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const app::AutomationScript script = app::ScriptParser::parse(text, "fuzz.txt");
        double previous = 0;
        for (const app::ScriptCommand& command : script.commands) {
            if (!std::isfinite(command.time) || command.time < previous || !std::isfinite(command.point.x) ||
                !std::isfinite(command.point.y) || !std::isfinite(command.value))
                std::abort();
            previous = command.time;
        }
    } catch (const app::ScriptError&) {
    }
    return 0;
}
