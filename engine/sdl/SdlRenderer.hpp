#pragma once

#include "engine/render/Renderer.hpp"
#include "engine/sdl/FramePixels.hpp"
#include "engine/sdl/SdlGeometryBatch.hpp"
#include "engine/sdl/SdlImageCache.hpp"
#include "engine/sdl/SdlTextPainter.hpp"
#include "engine/sdl/SdlUiPainter.hpp"
#include "engine/sdl/SdlWorldPainter.hpp"
#include "engine/sdl/SpriteMeshCache.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Engine;
class SdlWindow;

struct SdlRendererSettings {
    std::filesystem::path assetsDirectory; // image sprites are paths below it; its fonts/ is searched
    // Searched for the DejaVu fonts before assets/fonts and the system's fonts-dejavu-core folder.
    std::vector<std::filesystem::path> fontFolders;
};

// The window back end's drawing system: at the draw step it paints the world through the main
// camera (background, sprites back to front, highlights, lights), then the UI canvases on top,
// and presents the picture.
//
// Each frame is drawn into a texture of the window's size before it is shown, so the last frame
// stays readable at any time: saveScreenshot() writes it as a PNG, in a window or offscreen.
class SdlRenderer final : public Renderer {
public:
    SdlRenderer(Engine& engine, std::shared_ptr<SdlWindow> window, SdlRendererSettings settings = {});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Writes the last frame drawn to `file` as a PNG (making its folder if needed). False, with
    // the reason logged, when no frame has been drawn yet or the file cannot be written.
    bool saveScreenshot(const std::filesystem::path& file);
    // The last frame drawn, read back from the renderer; none before the first frame.
    std::optional<FramePixels> captureFrame();

    std::uint64_t framesDrawn() const { return frames_; }
    int lastFrameDrawCalls() const { return lastDrawCalls_; }
    const SdlWindow& window() const { return *window_; }

    // How long unused cached pictures, meshes and texts are kept, in frames.
    static constexpr std::uint64_t idleMeshFrames = 600;
    static constexpr std::uint64_t idleTextFrames = 120;

protected:
    void render(Engine& engine, const RenderFrame& frame) override;

private:
    bool prepareTarget(int width, int height);
    void dropTextures();

    Engine& engine_;
    std::shared_ptr<SdlWindow> window_; // first in, last out: every texture goes before it
    SdlGeometryBatch batch_;
    SpriteMeshCache meshes_;
    SdlImageCache images_;
    SdlTextPainter text_;
    SdlWorldPainter world_;
    SdlUiPainter ui_;
    SDL_Texture* target_ = nullptr;
    int targetWidth_ = 0, targetHeight_ = 0;
    bool targetFailed_ = false;
    int deviceGeneration_ = 0;
    std::uint64_t frames_ = 0;
    int lastDrawCalls_ = 0;
};

} // namespace engine
