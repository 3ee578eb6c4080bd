/*
 * Asks SDL for display modes and for opening an address, with no window open, and checks the
 * refusals too.
 */
#include "engine/sdl/DisplayModes.hpp"
#include "engine/sdl/SdlPlatform.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(DisplayModesTest, ReadsTheModesSdlReports) {
    // SDL picks its driver when the video subsystem starts, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        GTEST_SKIP() << "no SDL video driver here: " << SDL_GetError();
    engine::Screen screen;
    // Cleared first, so a width above 0 can only come from the call.
    screen.currentMode = {};
    EXPECT_TRUE(engine::readDisplayModes(screen));
    EXPECT_GT(screen.currentMode.width, 0);
    EXPECT_FALSE(engine::readDisplayModes(screen, 99)) << "no such display";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(SdlPlatformTest, AnUnsetAddressIsRefused) {
    EXPECT_FALSE(engine::SdlPlatform().openUrl("")) << "an unset address is refused, not reported as opened";
}

} // namespace
