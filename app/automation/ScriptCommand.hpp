#pragma once

#include "engine/math/Vector2.hpp"

#include <string>
#include <string_view>

namespace app {

// One line of an automation script, parsed: "at T <command> <arguments>".
//
// The arguments live in the few fields below; which ones a command uses is written beside each.
struct ScriptCommand {
    enum class Kind {
        Click,      // name: a button's object name or label
        Tap,        // point: world point; down then up
        TapScreen,  // point: screen pixels; down then up
        Hold,       // point: world point; down (or a drag when already held)
        HoldScreen, // point: screen pixels; as Hold
        Release,    // up where the hold is
        Joystick,   // point: horizontal and vertical stick, each in [-1, 1], held until changed
        Key,        // name: key name; down then up
        Focus,      // on
        Pause,      // on
        Text,       // name: input field; text: what to submit
        Slider,     // name; value
        Toggle,     // name; on
        Dropdown,   // name; index
        Screenshot, // name: file
        Dump,       // name: file
        Quit,
    };

    double time = 0;    // unscaled seconds since the run began
    int line = 0;       // 1-based line in the script, for messages
    std::string source; // the line as written, for the log
    Kind kind = Kind::Quit;

    std::string name;
    std::string text;
    engine::Vector2 point;
    float value = 0;
    int index = 0;
    bool on = false;

    // The word that names the command in a script ("tap-screen").
    static std::string_view keyword(Kind kind);
};

} // namespace app
