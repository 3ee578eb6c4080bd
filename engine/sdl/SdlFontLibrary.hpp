#pragma once

#include "engine/sdl/TextMetrics.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Log;

// The TrueType fonts text is drawn with: DejaVu Sans, regular and bold, from the first of the
// folders given that has it (the renderer gives the game's assets/fonts, then the system's
// fonts-dejavu-core folder), opened at each pixel size asked for. Sizes come and go (a label scaled by a
// tween asks for a new one every frame), so only the most recently used few stay open.
//
// When no font file can be found, one error names the folders searched and text is not drawn;
// measurements then come out as 0.
class SdlFontLibrary final : public TextMetrics {
public:
    static constexpr const char* regularFile = "DejaVuSans.ttf";
    static constexpr const char* boldFile = "DejaVuSans-Bold.ttf";
    static constexpr const char* systemFolder = "/usr/share/fonts/truetype/dejavu";
    static constexpr int maxOpenFonts = 24;
    static constexpr int maxPixelSize = 1024; // bigger asks are drawn this big

    SdlFontLibrary(Log& log, std::vector<std::filesystem::path> folders);
    ~SdlFontLibrary() override;
    SdlFontLibrary(const SdlFontLibrary&) = delete;
    SdlFontLibrary& operator=(const SdlFontLibrary&) = delete;

    bool available() const { return !regular_.empty(); }
    // The font for a style (its size in pixels, rounded); null when there is none.
    TTF_Font* font(const TextStyle& style);
    static int pixelSize(const TextStyle& style);

    float width(std::string_view text, const TextStyle& style) override;
    float ascent(const TextStyle& style) override;
    float lineHeight(const TextStyle& style) override;

private:
    struct Open {
        TTF_Font* font = nullptr;
        std::uint64_t lastUsed = 0;
    };
    using Key = std::pair<int, bool>; // pixel size, bold

    void closeLeastRecent();

    Log& log_;
    bool ttfStarted_ = false;
    std::filesystem::path regular_, bold_; // bold may be missing: then regular, made bold by TTF
    std::map<Key, Open> open_;
    std::uint64_t uses_ = 0;
};

} // namespace engine
