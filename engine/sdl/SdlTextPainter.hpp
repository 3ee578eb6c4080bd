#pragma once

#include "engine/sdl/SdlFontLibrary.hpp"
#include "engine/sdl/TextLayout.hpp"

#include <SDL.h>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine {

class Log;
class SdlGeometryBatch;
class Text;

// Draws text labels: lays out the label's styled runs in its rectangle (TextLayout, wrapping at
// the rectangle's width, placed by its alignment), and draws each piece from a texture made with
// SDL_ttf. Textures are rendered white and coloured as they are drawn, so they are kept by
// content, pixel size and weight only: a label that changes colour or moves reuses them. Layouts
// are kept the same way. Both are dropped once unused for a while, so a countdown that shows a
// new number every frame does not fill memory.
class SdlTextPainter {
public:
    SdlTextPainter(SDL_Renderer* renderer, Log& log, std::vector<std::filesystem::path> fontFolders);
    ~SdlTextPainter();
    SdlTextPainter(const SdlTextPainter&) = delete;
    SdlTextPainter& operator=(const SdlTextPainter&) = delete;

    // Adds the label to the batch; with `caret`, also a text cursor after its last character.
    void paint(const Text& text, SdlGeometryBatch& batch, std::uint64_t frame, bool caret);

    void evictIdle(std::uint64_t frame, std::uint64_t maxIdleFrames);
    // Frees every texture (after a device reset); they are made again when needed.
    void clear();
    std::size_t textureCount() const { return textures_.size(); }
    bool hasFont() const { return fonts_.available(); }

private:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };
    struct Laid {
        TextLayout layout;
        std::uint64_t lastUsed = 0;
    };
    using TextureKey = std::tuple<std::string, int, bool>; // content, pixel size, bold

    const Rendered* rendered(const std::string& text, const TextStyle& style, std::uint64_t frame);
    const TextLayout& layoutOf(const std::vector<TextRun>& runs, float wrapWidth, std::uint64_t frame);

    SDL_Renderer* renderer_;
    SdlFontLibrary fonts_;
    std::map<TextureKey, Rendered> textures_; // a text that cannot be rendered is kept without texture
    std::unordered_map<std::string, Laid> layouts_;
};

} // namespace engine
