#pragma once

#include "engine/core/Screen.hpp"
#include "engine/math/Vector2.hpp"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct SdlWindowSettings {
    std::string title;
    int width = 540; // window size in screen coordinates: portrait, like a phone
    int height = 960;
    bool resizable = true;
    bool vsync = true; // present in step with the display when the renderer can
    // SDL's offscreen video driver with the software renderer: no display needed, for headless
    // runs that still want pictures (screenshots, render tests).
    bool offscreen = false;
    // Shrinks the window, keeping its shape, when the display cannot hold it.
    bool fitToDisplay = true;
};

// The game's window and its SDL renderer. It starts SDL's video subsystem and stops it again
// when it goes. It knows nothing of the engine: SdlEvents tells the engine's Screen about size
// changes and SdlRenderer draws into it. Shared (std::shared_ptr) by both, so it outlives
// whichever of them goes last, and their textures are freed before the renderer they belong to.
//
//     std::string error;
//     auto window = engine::SdlWindow::open({.title = "...", .width = 540, .height = 960}, error);
//     if (!window) { /* report error */ }
//     engine.addSystem<engine::SdlRenderer>(engine, window, engine::SdlRendererSettings{assetsDir});
//     engine::SdlEvents events(window);
//     engine::FrameClock clock;
//     while (!engine.quitRequested()) {
//         events.pump(engine);
//         engine.step(clock.tick());
//         if (!window->presentWaits())
//             clock.waitForNextFrame(engine.screen().targetFrameRate);
//     }
//     engine.system<engine::SdlRenderer>()->saveScreenshot("last-frame.png");
class SdlWindow {
public:
    // The window with a renderer, or none (and `error` says why).
    static std::shared_ptr<SdlWindow> open(const SdlWindowSettings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool offscreen() const { return offscreen_; }

    // The drawable size in pixels (larger than the window size on a high-density display).
    Vector2 pixelSize() const;
    // Drawable pixels per window coordinate (mouse events, text-input boxes), along x and y.
    Vector2 pixelsPerPoint() const;
    Vector2 toPixels(Vector2 windowPoint) const {
        const Vector2 scale = pixelsPerPoint();
        return {windowPoint.x * scale.x, windowPoint.y * scale.y};
    }
    // Writes the drawable size and the display's modes into the engine's screen.
    void updateScreen(Screen& screen) const;

    // Presenting waits for the display (vsync is on and the window is on screen), so the loop
    // needs no pause of its own.
    bool presentWaits() const;
    bool vsync() const { return vsync_; }

    // A lost rendering device (a phone's GL context) takes every texture with it. SdlEvents
    // reports it here; texture owners compare generations and rebuild.
    void deviceReset() { ++deviceGeneration_; }
    int deviceGeneration() const { return deviceGeneration_; }

private:
    SdlWindow() = default;
    bool create(const SdlWindowSettings& settings, std::string& error);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    bool offscreen_ = false;
    bool vsync_ = false;
    int deviceGeneration_ = 0;
};

} // namespace engine
