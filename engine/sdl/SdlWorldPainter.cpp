/*
 * Turns the sprites and lights of a frame into triangles in a geometry batch, in painting order.
 * Each sprite's unit-square mesh is projected through the camera and added with its texture and
 * blend mode, with an additive second pass when it is highlighted. The lights follow, because they
 * work on the colours already beneath them: global ones multiply the view, point ones add to it.
 * Sprites and point lights share one scratch mesh, which is emptied before each use, so painting
 * cannot be nested or run on two threads at once.
 */
#include "engine/sdl/SdlWorldPainter.hpp"

#include "engine/sdl/SdlGeometryBatch.hpp"
#include "engine/sdl/SdlImageCache.hpp"
#include "engine/sdl/SpriteMeshCache.hpp"
#include "engine/sdl/WorldProjector.hpp"
#include "engine/ui/FillGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Built on the first call and shared by every image and placeholder, whose size and place come
// from unitToWorld alone.
const UiMesh& unitQuad() {
    static const UiMesh quad = FillGeometry::quad({0, 0}, {1, 1});
    return quad;
}

} // namespace

void SdlWorldPainter::paint(const RenderFrame& frame, SdlGeometryBatch& batch, std::uint64_t frameNumber,
                            Vector2 screenSize) {
    if (!frame.camera)
        return;
    const WorldProjector projector(*frame.camera);
    for (const RenderFrame::SpriteDraw& sprite : frame.sprites)
        paintSprite(sprite, projector, batch, frameNumber);
    // Tints first, so the glows of point lights stay bright in a dimmed view.
    for (const RenderFrame::LightDraw& light : frame.lights)
        if (light.type == Light2D::Type::Global)
            paintGlobalLight(light, batch, screenSize);
    for (const RenderFrame::LightDraw& light : frame.lights)
        if (light.type == Light2D::Type::Point)
            paintPointLight(light, projector, batch);
}

void SdlWorldPainter::paintSprite(const RenderFrame::SpriteDraw& sprite, const WorldProjector& projector,
                                  SdlGeometryBatch& batch, std::uint64_t frameNumber) {
    const bool highlighted = sprite.highlightStrength > 0 && sprite.highlightColor.a > 0;
    if (sprite.color.a <= 0 && !highlighted)
        return;
    // The sprite's own opacity scales the glow, so a fading sprite takes its glow with it: 0.8
    // highlight alpha at strength 0.5 on a half-transparent sprite gives 0.2.
    const Color glow =
        sprite.highlightColor.withAlpha(sprite.highlightColor.a * sprite.highlightStrength * sprite.color.a);
    // Every pass goes through here, and clearing the scratch mesh first keeps the previous
    // sprite's triangles out of this one.
    auto draw = [&](const UiMesh& unit, WorldProjector::Shade shade, SDL_Texture* texture,
                    SDL_BlendMode blend) {
        scratch_.vertices.clear();
        scratch_.indices.clear();
        projector.project(unit, sprite.unitToWorld, shade, scratch_);
        batch.add(scratch_, texture, blend);
    };

    if (sprite.sprite.kind() == Sprite::Kind::Shapes) {
        const UiMesh& unit = meshes_.meshOf(sprite.sprite, frameNumber);
        draw(unit, {sprite.color, false}, nullptr, SDL_BLENDMODE_BLEND);
        if (highlighted)
            draw(unit, {glow, true}, nullptr, SDL_BLENDMODE_ADD);
        return;
    }
    if (const SdlImageCache::Picture* picture = images_.find(sprite.sprite.imagePath())) {
        draw(unitQuad(), {sprite.color, false}, picture->texture, SDL_BLENDMODE_BLEND);
        // The glow uses the picture's silhouette texture, so it follows the image's shape instead
        // of filling the square.
        if (highlighted)
            draw(unitQuad(), {glow, false}, picture->silhouette, SDL_BLENDMODE_ADD);
        return;
    }
    // No picture was found for the path, so a plain square takes its place, as transparent as the
    // sprite would have been.
    const Color missing = SdlImageCache::placeholderColor.withAlpha(sprite.color.a);
    draw(unitQuad(), {missing, true}, nullptr, SDL_BLENDMODE_BLEND);
    if (highlighted)
        draw(unitQuad(), {glow, true}, nullptr, SDL_BLENDMODE_ADD);
}

void SdlWorldPainter::paintGlobalLight(const RenderFrame::LightDraw& light, SdlGeometryBatch& batch,
                                       Vector2 screenSize) {
    // A negative intensity counts as darkness. Colour (1, 0.8, 0.6) at intensity 0.5 gives the
    // tint (0.5, 0.4, 0.3), and the cap at 1 means a global light can dim the view but not
    // brighten it.
    const float k = std::max(light.intensity, 0.0f);
    const Color tint{std::min(light.color.r * k, 1.0f), std::min(light.color.g * k, 1.0f),
                     std::min(light.color.b * k, 1.0f), 1};
    if (tint.r >= 1 && tint.g >= 1 && tint.b >= 1)
        return; // full light: the picture as it is
    // MOD multiplies what is already drawn by the tint, so several global lights multiply together
    // and their order does not matter.
    batch.addRect(0, 0, screenSize.x, screenSize.y, tint, nullptr, SDL_BLENDMODE_MOD);
}

void SdlWorldPainter::paintPointLight(const RenderFrame::LightDraw& light, const WorldProjector& projector,
                                      SdlGeometryBatch& batch) {
    if (!light.light || light.outerRadius <= 0 || light.intensity <= 0)
        return;
    // The glow mesh has radius 1, so the scaling alone gives the light its size before it is moved
    // into place.
    const Matrix4 discToWorld =
        Matrix4::translation(light.position) * Matrix4::scaling({light.outerRadius, light.outerRadius, 1});
    scratch_.vertices.clear();
    scratch_.indices.clear();
    projector.project(glowMesh(*light.light), discToWorld, {}, scratch_);
    batch.add(scratch_, nullptr, SDL_BLENDMODE_ADD);
}

UiMesh SdlWorldPainter::glowMesh(const Light2D& light) {
    std::vector<float> radii{0}; // fractions of the outer radius
    const float inner =
        light.outerRadius > 0 ? std::clamp(light.innerRadius / light.outerRadius, 0.0f, 1.0f) : 0;
    // A ring exactly on the inner radius keeps the bright core's edge sharp, since colours are
    // blended in straight lines between rings.
    if (inner > 0)
        radii.push_back(inner);
    // The rings share out the fading part evenly: with inner at 0.5 they lie at 0.53125, 0.5625
    // and so on up to 1. An inner of 1 puts them all on the rim, where their triangles have no
    // area.
    for (int ring = 1; ring <= glowRings; ++ring)
        radii.push_back(inner + (1 - inner) * static_cast<float>(ring) / glowRings);

    UiMesh mesh;
    auto colorAt = [&](float fraction) {
        // Brightness goes into the alpha, which additive blending uses as the strength of the
        // colour.
        const float brightness = light.brightnessAt(fraction * light.outerRadius) * light.color.a;
        return light.color.withAlpha(std::clamp(brightness, 0.0f, 1.0f));
    };
    mesh.vertices.push_back({{0, 0}, {0, 0}, colorAt(0)});
    for (std::size_t ring = 1; ring < radii.size(); ++ring) {
        const Color color = colorAt(radii[ring]);
        for (int s = 0; s < glowSegments; ++s) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / glowSegments;
            mesh.vertices.push_back(
                {{radii[ring] * std::cos(angle), radii[ring] * std::sin(angle)}, {0, 0}, color});
        }
    }
    // Vertex 0 is the centre and each ring follows with 48 vertices. The remainder joins the last
    // segment to the first: corner(2, 48) is 1 + 48 + 0 = 49, the same as corner(2, 0).
    auto corner = [](std::size_t ring, int segment) {
        return static_cast<int>(1 + (ring - 1) * glowSegments +
                                static_cast<std::size_t>(segment % glowSegments));
    };
    for (int s = 0; s < glowSegments; ++s)
        mesh.indices.insert(mesh.indices.end(), {0, corner(1, s), corner(1, s + 1)});
    // The gap between two neighbouring rings is a strip of four-sided cells, each cut into two
    // triangles.
    for (std::size_t ring = 1; ring + 1 < radii.size(); ++ring)
        for (int s = 0; s < glowSegments; ++s)
            mesh.indices.insert(mesh.indices.end(),
                                {corner(ring, s), corner(ring + 1, s), corner(ring + 1, s + 1),
                                 corner(ring, s), corner(ring + 1, s + 1), corner(ring, s + 1)});
    return mesh;
}

} // namespace engine
