/*
 * Turns a label into textured rectangles in two cached stages: its runs are laid out into lines of
 * pieces, then each piece is drawn from a texture holding its white glyphs. paint() looks up both
 * stages and stamps the entries with the frame number, which evictIdle() later compares with the
 * current one. References into the caches stay good while a label is painted, because entries are
 * removed only by evictIdle() and clear().
 */
#include "engine/sdl/SdlTextPainter.hpp"

#include "engine/sdl/SdlGeometryBatch.hpp"
#include "engine/ui/Alignment.hpp"
#include "engine/ui/Text.hpp"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// What a layout depends on: each run's text, pixel size and weight (not its colour), and the
// wrap width. Lengths go in front of the texts so that no text can pass for another key.
std::string layoutKey(const std::vector<TextRun>& runs, float wrapWidth) {
    // One bold run "Hi" at 24 pixels with a wrap width of 200.3 gives "200|24b2:Hi". Widths that
    // round to the same whole pixel share a layout.
    std::string key = std::to_string(std::lround(wrapWidth));
    for (const TextRun& run : runs) {
        key += '|';
        key += std::to_string(SdlFontLibrary::pixelSize(run.style));
        key += run.style.bold ? 'b' : 'r';
        key += std::to_string(run.text.size());
        key += ':';
        key += run.text;
    }
    return key;
}

float snap(float pixels) {
    return std::round(pixels);
} // whole pixels keep glyphs crisp

} // namespace

SdlTextPainter::SdlTextPainter(SDL_Renderer* renderer, Log& log,
                               std::vector<std::filesystem::path> fontFolders)
    : renderer_(renderer), fonts_(log, std::move(fontFolders)) {}

SdlTextPainter::~SdlTextPainter() {
    clear();
}

// Layouts stay, since they hold measured lines and no textures.
void SdlTextPainter::clear() {
    for (auto& [key, entry] : textures_)
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
    textures_.clear();
}

// An entry idle for exactly maxIdleFrames is kept; one frame more drops it. The subtraction is
// unsigned, so frame must not lie before an entry's lastUsed, or the entry would look immensely
// old.
void SdlTextPainter::evictIdle(std::uint64_t frame, std::uint64_t maxIdleFrames) {
    std::erase_if(layouts_, [&](const auto& item) { return frame - item.second.lastUsed > maxIdleFrames; });
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame - it->second.lastUsed <= maxIdleFrames) {
            ++it;
            continue;
        }
        if (it->second.texture)
            SDL_DestroyTexture(it->second.texture);
        it = textures_.erase(it);
    }
}

// Returns null for a text that cannot be rendered. Its entry stays and is stamped like the others,
// so the attempt is not repeated in every frame, only after eviction or clear().
const SdlTextPainter::Rendered* SdlTextPainter::rendered(const std::string& text, const TextStyle& style,
                                                         std::uint64_t frame) {
    auto [it, added] = textures_.try_emplace(TextureKey{text, SdlFontLibrary::pixelSize(style), style.bold});
    Rendered& entry = it->second;
    entry.lastUsed = frame;
    if (added) {
        TTF_Font* font = fonts_.font(style);
        SDL_Surface* surface =
            font ? TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}) : nullptr;
        if (surface) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
        }
    }
    return entry.texture ? &entry : nullptr;
}

// The reference survives later insertions, as an unordered_map does not move its elements when it
// grows.
const TextLayout& SdlTextPainter::layoutOf(const std::vector<TextRun>& runs, float wrapWidth,
                                           std::uint64_t frame) {
    auto [it, added] = layouts_.try_emplace(layoutKey(runs, wrapWidth));
    if (added)
        it->second.layout = TextLayout::lay(runs, wrapWidth, fonts_);
    it->second.lastUsed = frame;
    return it->second.layout;
}

void SdlTextPainter::paint(const Text& text, SdlGeometryBatch& batch, std::uint64_t frame, bool caret) {
    if (!fonts_.available())
        return;
    const std::vector<TextRun> runs = text.drawRuns();
    if (runs.empty() && !caret)
        return;
    const UiRect rect = text.screenRect();
    const Vector2 align = alignmentFractions(text.alignment());
    const TextLayout& layout = layoutOf(runs, rect.width, frame);
    // A 40-pixel layout in a 100-pixel rectangle with a fraction of 0.5 starts 30 pixels down. If
    // the layout is taller than the rectangle, the difference is negative and the text spills over
    // on both sides.
    const float top = rect.y + (rect.height - layout.height) * align.y;
    auto lineLeft = [&](const TextLayout::Line& line) {
        return rect.x + (rect.width - line.width) * align.x;
    };

    for (const TextLayout::Line& line : layout.lines) {
        for (const TextLayout::Piece& piece : line.pieces) {
            // The colour comes from this frame's runs, not from the cached layout, which may have
            // been made when the label had other colours. The index still fits, because equal keys
            // mean the same sequence of runs.
            const TextStyle& style = runs[piece.run].style;
            const Rendered* texture = rendered(piece.text, style, frame);
            if (!texture || style.color.a <= 0)
                continue;
            // Puts all pieces of a line on one baseline. With a line ascent of 20, a piece whose
            // font has an ascent of 12 starts 8 pixels below the line's top.
            const float y = top + line.y + line.ascent - fonts_.ascent(style);
            batch.addRect(snap(lineLeft(line) + piece.x), snap(y), static_cast<float>(texture->width),
                          static_cast<float>(texture->height), style.color, texture->texture,
                          SDL_BLENDMODE_BLEND);
        }
    }

    if (!caret)
        return;
    // The caret stands after the last character, or where the first would go in an empty field.
    const Color color = text.drawColor();
    // Without lines there is nothing to measure, so the alignment alone places the caret, and its
    // height comes from the font the label would use.
    float x = rect.x + rect.width * align.x, y, height;
    if (layout.lines.empty()) {
        height = fonts_.lineHeight({text.fontSize() * text.pixelsPerUnit(), color, text.bold()});
        y = rect.y + (rect.height - height) * align.y;
    } else {
        const TextLayout::Line& last = layout.lines.back();
        x = lineLeft(last) + last.width;
        y = top + last.y;
        height = last.height;
    }
    // A sixteenth of the height, but at least 2 pixels: a height of 48 gives 3, while 20 would
    // round to 1 and is raised to 2.
    const float width = std::max(2.0f, snap(height / 16));
    batch.addRect(snap(x), snap(y), width, snap(height), color, nullptr, SDL_BLENDMODE_BLEND);
}

} // namespace engine
