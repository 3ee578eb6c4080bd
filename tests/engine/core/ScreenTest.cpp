/*
 * Checks the list of refresh rates a screen reports.
 */
#include "engine/core/Screen.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(ScreenTest, RefreshRatesInWholeHertzOfEveryModeThenTheCurrentOne) {
    engine::Screen screen;
    // The last two numbers are a fraction: 60000/1001 is 59.94 and is cut to 59, and a zero
    // denominator gives 0.
    screen.modes = {{1920, 1080, 144, 1}, {1280, 720, 60000, 1001}, {800, 600, 30, 0}};
    screen.currentMode = {1920, 1080, 120, 1};
    EXPECT_EQ(engine::refreshRates(screen), (std::vector<int>{144, 59, 0, 120}));

    EXPECT_EQ(engine::refreshRates(engine::Screen{}), (std::vector<int>{60}))
        << "headless: the current mode only";
}

} // namespace
