/*
 * Finds the two font files once, then hands out fonts opened on demand by pixel size and weight,
 * kept in a small cache. The measuring methods all go through `font`, so measuring also opens
 * fonts and renews their place in the cache. If SDL_ttf does not start, no file is looked for and
 * `font` gives null.
 */
#include "engine/sdl/SdlFontLibrary.hpp"

#include "engine/core/Log.hpp"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

std::filesystem::path findFile(const std::vector<std::filesystem::path>& folders, const char* name) {
    for (const std::filesystem::path& folder : folders) {
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / name, error))
            return folder / name;
    }
    return {};
}

std::string listed(const std::vector<std::filesystem::path>& folders) {
    std::string text;
    for (const std::filesystem::path& folder : folders)
        text += (text.empty() ? "" : ", ") + folder.string();
    return text;
}

} // namespace

SdlFontLibrary::SdlFontLibrary(Log& log, std::vector<std::filesystem::path> folders) : log_(log) {
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) {
        log_.error("Cannot start SDL_ttf: {}; text will not be drawn", TTF_GetError());
        return;
    }
    regular_ = findFile(folders, regularFile);
    bold_ = findFile(folders, boldFile);
    if (regular_.empty())
        log_.error(
            "No font for text: {} is in none of {} (the fonts-dejavu-core package puts it in {}); text "
            "will not be drawn",
            regularFile, listed(folders), systemFolder);
}

SdlFontLibrary::~SdlFontLibrary() {
    for (auto& [key, open] : open_)
        TTF_CloseFont(open.font);
    if (ttfStarted_)
        TTF_Quit();
}

// Non-finite sizes are caught first because lround has no meaningful result for them. 15.6 and
// 16.2 both give 16 and so share one open font; 0.2 gives 1 and 3000 gives 1024.
int SdlFontLibrary::pixelSize(const TextStyle& style) {
    if (!std::isfinite(style.size))
        return 1;
    return std::clamp(static_cast<int>(std::lround(style.size)), 1, maxPixelSize);
}

// The library keeps ownership, and a later call for another style may close this font, so use the
// pointer before asking again.
TTF_Font* SdlFontLibrary::font(const TextStyle& style) {
    if (!available())
        return nullptr;
    const Key key{pixelSize(style), style.bold};
    if (auto it = open_.find(key); it != open_.end()) {
        it->second.lastUsed = ++uses_;
        return it->second.font;
    }
    const bool ownBold = style.bold && !bold_.empty();
    TTF_Font* font = TTF_OpenFont((ownBold ? bold_ : regular_).string().c_str(), key.first);
    if (!font) {
        log_.error("Cannot open the font {} at {} px: {}", (ownBold ? bold_ : regular_).string(), key.first,
                   TTF_GetError());
        return nullptr;
    }
    // The made-up bold stays set on the font but never reaches regular text, as bold is part of
    // the key.
    if (style.bold && !ownBold)
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // Room is made after the open has succeeded, so a failed open costs no cached font, and before
    // the insert, so the new font cannot be the one closed.
    if (static_cast<int>(open_.size()) >= maxOpenFonts)
        closeLeastRecent();
    open_[key] = {font, ++uses_};
    return font;
}

void SdlFontLibrary::closeLeastRecent() {
    auto oldest = std::min_element(open_.begin(), open_.end(), [](const auto& a, const auto& b) {
        return a.second.lastUsed < b.second.lastUsed;
    });
    if (oldest == open_.end())
        return;
    TTF_CloseFont(oldest->second.font);
    open_.erase(oldest);
}

float SdlFontLibrary::width(std::string_view text, const TextStyle& style) {
    TTF_Font* f = font(style);
    int w = 0, h = 0;
    // SDL_ttf reads up to a zero byte, which a string_view need not have, hence the copy.
    if (!f || text.empty() || TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h) != 0)
        return 0;
    return static_cast<float>(w);
}

float SdlFontLibrary::ascent(const TextStyle& style) {
    TTF_Font* f = font(style);
    return f ? static_cast<float>(TTF_FontAscent(f)) : 0;
}

float SdlFontLibrary::lineHeight(const TextStyle& style) {
    TTF_Font* f = font(style);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : 0;
}

} // namespace engine
