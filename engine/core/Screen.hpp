#pragma once

#include <optional>
#include <vector>

namespace engine {

// The display as the game sees it: the drawable size in pixels, the modes the display offers and
// the frame rate the loop aims for. The window back end keeps it up to date; headless runs keep
// the size they were given.
struct Screen {
    struct Mode {
        int width = 0, height = 0;
        int refreshNumerator = 60, refreshDenominator = 1; // refresh rate as a fraction, in hertz
    };
    enum class Orientation { Portrait, Landscape };

    int width = 1080;
    int height = 1920;
    float dpi = 160;
    std::vector<Mode> modes; // what the display reports
    Mode currentMode;
    int targetFrameRate = 60; // frames per second the loop aims for; -1: as fast as possible
    // The orientation the running scene asked for; none: no wish. A phone turns the display to it;
    // a desktop window is turned to it while the player has not sized the window themselves.
    std::optional<Orientation> requestedOrientation;

    Orientation orientation() const {
        return height >= width ? Orientation::Portrait : Orientation::Landscape;
    }
};

// The refresh rate in whole hertz (numerator over denominator, cut to an integer) of every mode
// the screen lists, in order, then of the current mode. A rate the display does not report
// (denominator 0) counts as 0.
std::vector<int> refreshRates(const Screen& screen);

} // namespace engine
