/*
 * Gathers triangles into one vertex list and one index list and sends them to SDL when the texture
 * or blend mode changes, or when `flush` is called. `add` cuts whatever crosses the band (the
 * guard band narrowed by the clip) before collecting it, so a new clip needs no flush. The caller
 * must flush at the end, and before drawing to the renderer by other means, or the drawing order
 * changes; a texture must live until its triangles are sent.
 */
#include "engine/sdl/SdlGeometryBatch.hpp"

#include "engine/sdl/PolygonClip.hpp"
#include "engine/sdl/SdlColor.hpp"

#include <algorithm>

namespace engine {

// The margin is the longer side: an 800 x 600 target gets a band from (-800, -800) to (1600,
// 1400). This also drops the clip, so set the clip after the size.
void SdlGeometryBatch::setTargetSize(float width, float height) {
    const float margin = std::max(width, height);
    guardMin_ = bandMin_ = {-margin, -margin};
    guardMax_ = bandMax_ = {width + margin, height + margin};
}

// Each clip starts again from the guard band, so clips replace one another and do not nest. A clip
// wholly outside the band leaves a minimum beyond its maximum, and the cuts then remove
// everything.
void SdlGeometryBatch::setClip(const std::optional<UiRect>& clip) {
    bandMin_ = guardMin_;
    bandMax_ = guardMax_;
    if (!clip)
        return;
    bandMin_ = {std::max(bandMin_.x, clip->x), std::max(bandMin_.y, clip->y)};
    bandMax_ = {std::min(bandMax_.x, clip->x + clip->width), std::min(bandMax_.y, clip->y + clip->height)};
}

bool SdlGeometryBatch::inGuardBand(const UiVertex& v) const {
    return v.position.x >= bandMin_.x && v.position.y >= bandMin_.y && v.position.x <= bandMax_.x &&
           v.position.y <= bandMax_.y;
}

void SdlGeometryBatch::addSeparate(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    std::vector<UiVertex> polygon{a, b, c};
    if (!inGuardBand(a) || !inGuardBand(b) || !inGuardBand(c)) {
        const auto edge = [&](auto distance) { polygon = clipPolygon(polygon, distance, lerpVertex); };
        edge([&](const UiVertex& v) { return v.position.x - bandMin_.x; });
        edge([&](const UiVertex& v) { return bandMax_.x - v.position.x; });
        edge([&](const UiVertex& v) { return v.position.y - bandMin_.y; });
        edge([&](const UiVertex& v) { return bandMax_.y - v.position.y; });
    }
    // A fan from corner 0: three corners give one triangle, four give (0, 1, 2) and (0, 2, 3).
    // Writing k + 1 < size also copes with an empty polygon, where size - 1 would wrap round.
    for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
        for (const UiVertex* v : {&polygon[0], &polygon[k], &polygon[k + 1]}) {
            indices_.push_back(static_cast<int>(vertices_.size()));
            push(*v);
        }
    }
}

void SdlGeometryBatch::prepare(SDL_Texture* texture, SDL_BlendMode blend) {
    if (!indices_.empty() && (texture != texture_ || blend != blend_))
        flush();
    texture_ = texture;
    blend_ = blend;
}

void SdlGeometryBatch::push(const UiVertex& v) {
    vertices_.push_back({{v.position.x, v.position.y}, toSdlColor(v.color), {v.texCoord.x, v.texCoord.y}});
}

void SdlGeometryBatch::add(const UiMesh& mesh, SDL_Texture* texture, SDL_BlendMode blend) {
    if (mesh.empty())
        return;
    prepare(texture, blend);
    const bool separate = !texture && (blend == SDL_BLENDMODE_ADD || blend == SDL_BLENDMODE_MOD);
    // Taken after `prepare`, whose flush empties the vertices. With 4 vertices already collected,
    // the mesh's corner 2 becomes index 6.
    const int base = static_cast<int>(vertices_.size());
    if (!separate)
        for (const UiVertex& v : mesh.vertices)
            push(v);
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const UiVertex& a = mesh.vertices[static_cast<std::size_t>(mesh.indices[i])];
        const UiVertex& b = mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 1])];
        const UiVertex& c = mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 2])];
        if (separate || !inGuardBand(a) || !inGuardBand(b) || !inGuardBand(c))
            addSeparate(a, b, c);
        else
            indices_.insert(indices_.end(),
                            {base + mesh.indices[i], base + mesh.indices[i + 1], base + mesh.indices[i + 2]});
    }
}

void SdlGeometryBatch::addRect(float x, float y, float width, float height, Color color, SDL_Texture* texture,
                               SDL_BlendMode blend) {
    rect_.vertices = {{{x, y}, {0, 0}, color},
                      {{x + width, y}, {1, 0}, color},
                      {{x + width, y + height}, {1, 1}, color},
                      {{x, y + height}, {0, 1}, color}};
    rect_.indices = {0, 1, 2, 0, 2, 3};
    add(rect_, texture, blend);
}

void SdlGeometryBatch::flush() {
    if (indices_.empty())
        return;
    // A texture's own blend mode governs textured triangles; the renderer's, untextured ones.
    if (texture_)
        SDL_SetTextureBlendMode(texture_, blend_);
    else
        SDL_SetRenderDrawBlendMode(renderer_, blend_);
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

} // namespace engine
