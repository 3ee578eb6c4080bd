/*
 * Gives the SDL tests a real renderer on an offscreen window, with helpers to build a scene, draw
 * it and compare single pixels. A test adds a camera and sprites, calls drawn() to run a frame and
 * read it back, finds a world point with onScreen(), takes the colour there with at() and hands it
 * to sameColor(). The window and renderer exist only after SetUp, so a derived fixture with its
 * own SetUp calls this one first.
 */
#pragma once

#include "engine/camera/Camera.hpp"
#include "engine/core/EngineFixture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/sdl/SdlRenderer.hpp"
#include "engine/sdl/SdlWindow.hpp"

#include <SDL.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace enginetest {

// An offscreen window of 270 x 480 pixels with the SDL renderer added to the engine, an assets
// folder of its own (a fresh temporary directory) and a helper to read the last frame.
class SdlFixture : public EngineFixture {
protected:
    static constexpr int width = 270;
    static constexpr int height = 480;

    void SetUp() override {
        // SDL reads these when its video and audio start, so they are set before the window is
        // opened.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Test name and process id together keep test processes that run side by side out of each
        // other's folder.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        assets = std::filesystem::temp_directory_path() /
                 (std::string("lp-sdl-") + test->name() + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(assets);
        std::string error;
        window = engine::SdlWindow::open(
            {.title = "test", .width = width, .height = height, .vsync = false, .offscreen = true}, error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so test bodies can use the
        // window without checking it.
        ASSERT_TRUE(window) << error;
        renderer =
            &engine.addSystem<engine::SdlRenderer>(engine, window, engine::SdlRendererSettings{assets, {}});
    }
    void TearDown() override {
        // With an error_code, a folder that cannot be removed does not throw and so does not fail
        // the test.
        std::error_code ignored;
        std::filesystem::remove_all(assets, ignored);
    }

    // A camera tagged as the main one, looking down at the ground from z = -10.
    engine::Camera& camera(engine::Color background = engine::Color::black(), float orthographicSize = 5) {
        engine::Engine::CreationBatch batch(engine);
        engine::GameObject& object = engine.createObject("camera");
        object.setTag(engine::Camera::mainCameraTag);
        object.transform().setPosition({0, 0, -10});
        auto& cam = object.addComponent<engine::Camera>();
        cam.backgroundColor = background;
        // This is half the visible height. At 5, the 480 pixels cover 10 units, 48 pixels each, so
        // a point one unit right of the centre lies at x = 135 + 48 = 183.
        cam.orthographicSize = orthographicSize;
        return cam;
    }

    engine::SpriteRenderer& sprite(const std::string& name, engine::Sprite picture, engine::Vector3 position,
                                   engine::Vector2 size = {1, 1}) {
        engine::Engine::CreationBatch batch(engine);
        engine::GameObject& object = engine.createObject(name);
        object.transform().setPosition(position);
        auto& r = object.addComponent<engine::SpriteRenderer>();
        r.sprite = std::move(picture);
        r.size = size;
        return r;
    }

    // Draws one frame and reads it back.
    engine::FramePixels drawn() {
        frames(1);
        std::optional<engine::FramePixels> pixels = renderer->captureFrame();
        // EXPECT lets the test go on, so an empty frame stands in when there is nothing to read.
        EXPECT_TRUE(pixels.has_value());
        return pixels.value_or(engine::FramePixels{});
    }

    engine::Vector2 onScreen(const engine::Camera& cam, engine::Vector3 world) const {
        return cam.worldToScreenPoint(world).xy();
    }
    static engine::Color at(const engine::FramePixels& pixels, engine::Vector2 screen) {
        // The casts drop the fraction, which picks the pixel the point lies in: x = 183.7 reads
        // column 183.
        return pixels.at(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    std::filesystem::path assets;
    std::shared_ptr<engine::SdlWindow> window;
    // Points at the system added to the engine in SetUp; the fixture does not own it.
    engine::SdlRenderer* renderer = nullptr;
};

// Colours within about two steps of 255 of each other, channel by channel.
inline ::testing::AssertionResult sameColor(engine::Color actual, engine::Color expected,
                                            float tolerance = 0.02f) {
    // Alpha is not compared. The default tolerance of 0.02 is about 5 steps on a scale of 0 to
    // 255.
    const bool near = std::fabs(actual.r - expected.r) <= tolerance &&
                      std::fabs(actual.g - expected.g) <= tolerance &&
                      std::fabs(actual.b - expected.b) <= tolerance;
    if (near)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << actual.r << ", " << actual.g << ", " << actual.b << "), expected (" << expected.r
           << ", " << expected.g << ", " << expected.b << ")";
}

} // namespace enginetest
