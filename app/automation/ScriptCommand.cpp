/*
 * Maps each command kind to its word in a script. The parser searches these same words to
 * recognise a command, so changing one here changes what scripts must say.
 */
#include "app/automation/ScriptCommand.hpp"

namespace app {

std::string_view ScriptCommand::keyword(Kind kind) {
    switch (kind) {
    case Kind::Click:
        return "click";
    case Kind::Tap:
        return "tap";
    case Kind::TapScreen:
        return "tap-screen";
    case Kind::Hold:
        return "hold";
    case Kind::HoldScreen:
        return "hold-screen";
    case Kind::Release:
        return "release";
    case Kind::Joystick:
        return "joystick";
    case Kind::Key:
        return "key";
    case Kind::Focus:
        return "focus";
    case Kind::Pause:
        return "pause";
    case Kind::Text:
        return "text";
    case Kind::Slider:
        return "slider";
    case Kind::Toggle:
        return "toggle";
    case Kind::Dropdown:
        return "dropdown";
    case Kind::Screenshot:
        return "screenshot";
    case Kind::Dump:
        return "dump";
    case Kind::Quit:
        return "quit";
    }
    // Reached only by a value that is none of the enumerators, since the switch covers them all.
    return "?";
}

} // namespace app
