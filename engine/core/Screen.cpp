/*
 * Lists a screen's refresh rates in whole hertz, the current mode's last, so the result is never
 * empty.
 */
#include "engine/core/Screen.hpp"

namespace engine {

namespace {

int wholeHertz(const Screen::Mode& mode) {
    if (mode.refreshDenominator == 0)
        return 0;
    // Integer division cuts: 60000 over 1001 gives 59.
    return mode.refreshNumerator / mode.refreshDenominator;
}

} // namespace

std::vector<int> refreshRates(const Screen& screen) {
    std::vector<int> rates;
    rates.reserve(screen.modes.size() + 1);
    for (const Screen::Mode& mode : screen.modes)
        rates.push_back(wholeHertz(mode));
    rates.push_back(wholeHertz(screen.currentMode));
    return rates;
}

} // namespace engine
