#pragma once

#include "engine/core/Screen.hpp"

#include <vector>

namespace engine {

// Fills the screen's modes, current mode and dpi from what SDL reports for a display. SDL's
// video subsystem must be running (the window build starts it). False, leaving the screen as it
// was, when SDL knows no such display.
bool readDisplayModes(Screen& screen, int displayIndex = 0);

// The refresh rate in whole hertz (numerator over denominator, cut to an integer) of every mode
// the screen lists, in order, then of the current mode. A rate the display does not report
// (denominator 0) counts as 0.
std::vector<int> refreshRates(const Screen& screen);

} // namespace engine
