/*
 * Brings up SDL video, a window and a renderer in that order, then answers questions about the
 * window's size in pixels and whether presenting will pace the loop. The object is made empty and
 * each finished step is recorded in a member, so when a later step fails the half-built object is
 * dropped and its destructor undoes just what was done. Sizes are asked of SDL on each call rather
 * than stored, so they follow a resize.
 */
#include "engine/sdl/SdlWindow.hpp"

#include "engine/sdl/DisplayModes.hpp"

#include <SDL.h>
#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr int kMinimumWidth = 240, kMinimumHeight = 320;

// The requested size, scaled down (keeping its shape) to what the display can show.
void fitToDisplay(int& width, int& height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return;
    // The tighter side decides and 1.0 keeps a small window from growing. A 540 by 960 request on
    // a 1280 by 720 desktop gives min(1, 2.37, 0.75), so the window becomes 405 by 720.
    const double scale =
        std::min({1.0, usable.w / static_cast<double>(width), usable.h / static_cast<double>(height)});
    // The minimum wins over the shape: at a usable height of 400 the width would be about 225 and
    // is raised to 240.
    width = std::max(kMinimumWidth, static_cast<int>(width * scale));
    height = std::max(kMinimumHeight, static_cast<int>(height * scale));
}

SDL_Renderer* createRenderer(SDL_Window* window, bool vsync, bool softwareOnly) {
    if (!softwareOnly) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (vsync)
            flags |= SDL_RENDERER_PRESENTVSYNC;
        // A machine without a usable GPU driver fails here and falls through to the software
        // renderer.
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags))
            return renderer;
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

} // namespace

std::shared_ptr<SdlWindow> SdlWindow::open(const SdlWindowSettings& settings, std::string& error) {
    std::shared_ptr<SdlWindow> window(new SdlWindow());
    if (!window->create(settings, error))
        return nullptr;
    return window;
}

bool SdlWindow::create(const SdlWindowSettings& settings, std::string& error) {
    // SDL picks its driver while the subsystem starts, so the hint has to be in place before that.
    if (settings.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The phone's back button arrives as a key (mapped to Escape) instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (settings.offscreen)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER); // later windows choose their own driver
    if (!started) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    // Asks which driver is really running: if video was already started elsewhere, the hint came
    // too late to change it.
    const char* driver = SDL_GetCurrentVideoDriver();
    offscreen_ = driver && std::strcmp(driver, "offscreen") == 0;

    int width = std::max(settings.width, kMinimumWidth), height = std::max(settings.height, kMinimumHeight);
    if (settings.fitToDisplay && !offscreen_)
        fitToDisplay(width, height);
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (!window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);

    // Offscreen pictures come from the software renderer: the same pixels on every machine, and
    // no GPU or display needed.
    renderer_ = createRenderer(window_, settings.vsync, offscreen_);
    if (!renderer_) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // The software renderer accepts the vsync flag but does not wait for the display.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && std::strcmp(info.name, "software") != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

// The renderer draws into the window and both need the video subsystem, so they go in the reverse
// of the order they were made.
SdlWindow::~SdlWindow() {
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2 SdlWindow::pixelSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0)
        SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 SdlWindow::pixelsPerPoint() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Without a window size there is nothing to divide by, so one pixel per point stands in.
    if (w <= 0 || h <= 0)
        return {1, 1};
    const Vector2 pixels = pixelSize();
    return {pixels.x / static_cast<float>(w), pixels.y / static_cast<float>(h)};
}

void SdlWindow::updateScreen(Screen& screen) const {
    const Vector2 pixels = pixelSize();
    screen.width = static_cast<int>(pixels.x);
    screen.height = static_cast<int>(pixels.y);
    const int display = SDL_GetWindowDisplayIndex(window_);
    readDisplayModes(screen, display < 0 ? 0 : display);
}

bool SdlWindow::presentWaits() const {
    // A minimised or hidden window may present at once, and a loop that relied on the wait would
    // then spin.
    const Uint32 hidden = SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
    return vsync_ && (SDL_GetWindowFlags(window_) & hidden) == 0;
}

} // namespace engine
