/*
 * Draws each frame into a texture as large as the window, world first and UI over it, then copies
 * that texture to the window and presents it. The painters share one geometry batch and the mesh,
 * image and text caches, and frames_ is the clock by which cached entries age. Because the texture
 * outlives the presentation, captureFrame() can read the last picture back, and saveScreenshot()
 * builds on that. A changed device generation drops the textures before anything is drawn with
 * them.
 */
#include "engine/sdl/SdlRenderer.hpp"

#include "engine/core/Engine.hpp"
#include "engine/sdl/SdlColor.hpp"
#include "engine/sdl/SdlWindow.hpp"
#include "engine/ui/UiSystem.hpp"

#include <SDL_image.h>
#include <memory>

namespace engine {

namespace {

std::vector<std::filesystem::path> fontFolders(const SdlRendererSettings& settings) {
    std::vector<std::filesystem::path> folders = settings.fontFolders;
    // With an empty assets directory the joined path would be plain "fonts", looked up in the
    // working directory, so it is left out.
    if (!settings.assetsDirectory.empty())
        folders.push_back(settings.assetsDirectory / "fonts");
    folders.emplace_back(SdlFontLibrary::systemFolder);
    return folders;
}

} // namespace

// Initialisers run in the order the members are declared. window_ therefore takes over the pointer
// before the others ask it for the renderer, and the caches exist before world_ and ui_ receive
// references to them.
SdlRenderer::SdlRenderer(Engine& engine, std::shared_ptr<SdlWindow> window, SdlRendererSettings settings)
    : engine_(engine), window_(std::move(window)), batch_(window_->renderer()),
      images_(window_->renderer(), engine.log(), settings.assetsDirectory),
      text_(window_->renderer(), engine.log(), fontFolders(settings)), world_(images_, meshes_),
      ui_(images_, meshes_, text_), deviceGeneration_(window_->deviceGeneration()) {
    // Scripts see the window's size from their first frame on.
    window_->updateScreen(engine.screen());
}

SdlRenderer::~SdlRenderer() {
    if (target_)
        SDL_DestroyTexture(target_);
}

// Clearing target_ to null makes the next prepareTarget() create a new texture even when the size
// is unchanged.
void SdlRenderer::dropTextures() {
    if (target_)
        SDL_DestroyTexture(target_);
    target_ = nullptr;
    images_.clear();
    text_.clear();
}

// Reuses the texture while the size stays the same and replaces it otherwise. False means there is
// nothing to draw into and the frame must be skipped.
bool SdlRenderer::prepareTarget(int width, int height) {
    if (target_ && width == targetWidth_ && height == targetHeight_)
        return true;
    if (target_)
        SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(window_->renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                width, height);
    if (!target_) {
        if (!targetFailed_) // once: the next frames would only say the same
            engine_.log().error("Cannot make a {}x{} frame to draw into: {}", width, height, SDL_GetError());
        targetFailed_ = true;
        return false;
    }
    // A success arms the error message again, so a later failure is logged once more.
    targetFailed_ = false;
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE); // the frame replaces the window's pixels
    targetWidth_ = width;
    targetHeight_ = height;
    return true;
}

void SdlRenderer::render(Engine& engine, const RenderFrame& frame) {
    // This has to precede prepareTarget(), which would otherwise accept the old device's texture
    // because its size still matches.
    if (window_->deviceGeneration() != deviceGeneration_) {
        dropTextures();
        deviceGeneration_ = window_->deviceGeneration();
    }
    const Vector2 size = window_->pixelSize();
    // A frame skipped here does not advance frames_, so cached entries do not age meanwhile.
    if (size.x < 1 || size.y < 1 || !prepareTarget(static_cast<int>(size.x), static_cast<int>(size.y)))
        return;
    SDL_Renderer* renderer = window_->renderer();
    SDL_SetRenderTarget(renderer, target_);
    // No camera, no world: the frame is black behind the UI. Always opaque, so screenshots are.
    const Color background = frame.camera ? frame.background : Color::black();
    const SDL_Color clear = toSdlColor(background.withAlpha(1));
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);

    batch_.resetStats();
    batch_.setTargetSize(size.x, size.y);
    world_.paint(frame, batch_, frames_, size);
    if (UiSystem* ui = engine.system<UiSystem>())
        ui_.paint(*ui, batch_, frames_, engine.time().unscaledTime);
    // Whatever is still queued must be drawn while target_ is bound; after the switch below it
    // would land on the window instead.
    batch_.flush();
    lastDrawCalls_ = batch_.drawCalls();

    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderCopy(renderer, target_, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    ++frames_;

    // Sweeping every 60 frames means an entry can outlive its limit a little. A text last used in
    // frame 100 has been idle for 80 frames at the sweep of frame 180 and stays; at 240 it has
    // been idle for 140, over the limit of 120, and goes.
    if (frames_ % 60 == 0) {
        meshes_.evictIdle(frames_, idleMeshFrames);
        text_.evictIdle(frames_, idleTextFrames);
    }
}

std::optional<FramePixels> SdlRenderer::captureFrame() {
    if (!target_ || frames_ == 0)
        return std::nullopt;
    FramePixels pixels{targetWidth_, targetHeight_, {}};
    // Three bytes per pixel with no padding between rows: 640x480 takes 921600 bytes, at a row
    // pitch of 1920.
    pixels.rgb.resize(static_cast<std::size_t>(targetWidth_) * static_cast<std::size_t>(targetHeight_) * 3);
    SDL_Renderer* renderer = window_->renderer();
    // The bound target is put back after the read, whether or not it succeeded, so a capture
    // leaves the drawing state as it was.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target_);
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels.rgb.data(),
                                           targetWidth_ * 3) == 0;
    SDL_SetRenderTarget(renderer, previous);
    if (!read) {
        engine_.log().error("Cannot read the frame back: {}", SDL_GetError());
        return std::nullopt;
    }
    return pixels;
}

bool SdlRenderer::saveScreenshot(const std::filesystem::path& file) {
    // captureFrame() makes the same check but returns none silently; testing here gives the log a
    // reason.
    if (!target_ || frames_ == 0) {
        engine_.log().error("Cannot save a screenshot to {}: no frame has been drawn yet", file.string());
        return false;
    }
    std::optional<FramePixels> pixels = captureFrame();
    if (!pixels)
        return false;
    // With an error code the call does not throw. If the folder could not be made, writing the PNG
    // fails below and that is logged.
    std::error_code folderError;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), folderError);
    // The surface borrows the pixel bytes instead of copying them, so pixels has to outlive it.
    // Being declared later, the surface is destroyed first.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels->rgb.data(), pixels->width, pixels->height, 24,
                                           pixels->width * 3, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        engine_.log().error("Cannot save a screenshot to {}: {}", file.string(), IMG_GetError());
        return false;
    }
    return true;
}

} // namespace engine
