#pragma once

#include "engine/render/RenderFrame.hpp"
#include "engine/ui/UiMesh.hpp"

#include <cstdint>

namespace engine {

class SdlGeometryBatch;
class SdlImageCache;
class SpriteMeshCache;
class WorldProjector;

// Draws the world of one frame as the main camera sees it: every sprite back to front (shapes
// from their cached meshes, images from their textures, both tinted with the sprite's colour),
// each highlighted sprite's glow added over it in the picture's shape, then the lights: global
// lights tint the whole view (a dim light darkens it), point lights add soft round glows that
// fade from their inner to their outer radius as Light2D::brightnessAt says.
class SdlWorldPainter {
public:
    SdlWorldPainter(SdlImageCache& images, SpriteMeshCache& meshes) : images_(images), meshes_(meshes) {}

    void paint(const RenderFrame& frame, SdlGeometryBatch& batch, std::uint64_t frameNumber,
               Vector2 screenSize);

    // Rings of the glow between the centre and the outer radius, and corners around each.
    static constexpr int glowRings = 16;
    static constexpr int glowSegments = 48;
    // A point light's glow as a disc of radius 1 round the origin, coloured by brightness.
    static UiMesh glowMesh(const Light2D& light);

private:
    void paintSprite(const RenderFrame::SpriteDraw& sprite, const WorldProjector& projector,
                     SdlGeometryBatch& batch, std::uint64_t frameNumber);
    void paintGlobalLight(const RenderFrame::LightDraw& light, SdlGeometryBatch& batch, Vector2 screenSize);
    void paintPointLight(const RenderFrame::LightDraw& light, const WorldProjector& projector,
                         SdlGeometryBatch& batch);

    SdlImageCache& images_;
    SpriteMeshCache& meshes_;
    UiMesh scratch_;
};

} // namespace engine
