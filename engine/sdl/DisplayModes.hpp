#pragma once

#include "engine/core/Screen.hpp"

namespace engine {

// Fills the screen's modes, current mode and dpi from what SDL reports for a display. SDL's
// video subsystem must be running (the window build starts it). False, leaving the screen as it
// was, when SDL knows no such display.
bool readDisplayModes(Screen& screen, int displayIndex = 0);

} // namespace engine
