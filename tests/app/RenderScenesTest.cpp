// Opens every reachable scene of the build list in an offscreen window and looks at the picture:
// it must not be blank, and the scene's main control must be drawn where the layout puts it.
#include "engine/core/Engine.hpp"
#include "engine/sdl/SdlRenderer.hpp"
#include "engine/sdl/SdlWindow.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "scenes/BuildList.hpp"
#include "support/TempDir.hpp"

#include <cmath>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

struct SceneCase {
    int buildIndex;
    const char* mainControl; // an object with a Graphic whose colour shows on screen
};

class RenderScenesTest : public ::testing::TestWithParam<SceneCase> {};

float difference(engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

TEST_P(RenderScenesTest, SceneDrawsItsMainControlWhereItsLayoutSays) {
#if defined(__SANITIZE_ADDRESS__)
    // These tests check drawing through Mesa's software rasteriser in this process; at exit its
    // worker threads make LeakSanitizer's stop-the-world crash ("Tracer caught signal 11") on the
    // largest day. The leak check runs here instead, before SDL starts, and not again at exit.
    __lsan_do_leak_check();
#endif
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::TempDir data;
    engine::EngineSettings settings;
    settings.persistentDataPath = data / "save";
    settings.seed = 1;
    settings.assetPath = LP_ASSET_DIR;
    engine::Engine engine(settings);
    std::string error;
    auto window = engine::SdlWindow::open(
        {.title = "render test", .width = 540, .height = 960, .offscreen = true}, error);
    ASSERT_TRUE(window) << error;
    auto& renderer =
        engine.addSystem<engine::SdlRenderer>(engine, window, engine::SdlRendererSettings{LP_ASSET_DIR, {}});
    scenes::registerBuildList(engine);
    ASSERT_TRUE(engine.loadScene(GetParam().buildIndex));
    engine.runFrames(90, 1.0f / 60.0f); // past the opening cover's fade

    auto frame = renderer.captureFrame();
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->blank());

    engine::GameObject* control = engine.find(GetParam().mainControl);
    ASSERT_NE(control, nullptr) << GetParam().mainControl;
    auto* image = control->getComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    // A point inside the control, clear of its centred label.
    const engine::UiRect rect = engine::RectTransform::of(*control).screenRect();
    const int x = static_cast<int>(rect.x + rect.width * 0.08f),
              y = static_cast<int>(rect.y + rect.height * 0.5f);
    ASSERT_GT(rect.width, 40) << "the control is too small to tap";
    // The picture there is the control's own: one of its sprite's colours under its tint.
    const engine::Color seen = frame->at(x, y), tint = image->drawColor();
    bool drawn = image->sprite().shapes().empty() && difference(seen, tint) < 0.12f;
    for (const auto& shape : image->sprite().shapes()) {
        const engine::Color expected{shape.color.r * tint.r, shape.color.g * tint.g, shape.color.b * tint.b};
        drawn = drawn || difference(seen, expected) < 0.12f;
    }
    EXPECT_TRUE(drawn) << GetParam().mainControl << " at " << x << "," << y << " shows " << seen.r << " "
                       << seen.g << " " << seen.b;
}

INSTANTIATE_TEST_SUITE_P(Scenes, RenderScenesTest,
                         ::testing::Values(SceneCase{1, "PlayButton"}, SceneCase{2, "MenuButton"},
                                           SceneCase{3, "StartButton"}, SceneCase{8, "StartButton"},
                                           SceneCase{14, "StartButton"}, SceneCase{15, "BackButton"},
                                           SceneCase{16, "PauseButton"}),
                         [](const auto& info) {
                             return "BuildIndex" + std::to_string(info.param.buildIndex);
                         });

} // namespace
