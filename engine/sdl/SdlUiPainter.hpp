#pragma once

#include "engine/ui/UiMesh.hpp"

#include <cstdint>

namespace engine {

class Image;
class SdlGeometryBatch;
class SdlImageCache;
class SdlTextPainter;
class SpriteMeshCache;
class UiSystem;

// Draws the canvases over the world, every graphic in the UiSystem's order (canvas by canvas,
// parents before children, siblings in order), each in its draw colour (state tint, Tint and
// CanvasGroup alpha included):
// - an image is its mesh (whole, a bar or a radial wedge), showing its PNG, or plain colour
//   without a sprite; a sprite drawn from shapes is fitted to the rectangle and cut to the
//   filled part;
// - a text goes to the SdlTextPainter; the label of the focused input field gets a blinking
//   caret.
class SdlUiPainter {
public:
    SdlUiPainter(SdlImageCache& images, SpriteMeshCache& meshes, SdlTextPainter& text)
        : images_(images), meshes_(meshes), text_(text) {}

    void paint(UiSystem& ui, SdlGeometryBatch& batch, std::uint64_t frameNumber, double unscaledTime);

    // A shapes picture's unit mesh cut to a fill's unit triangles (both in the unit square).
    static UiMesh clipToFill(const UiMesh& shapes, const UiMesh& fill);

private:
    void paintImage(const Image& image, SdlGeometryBatch& batch, std::uint64_t frameNumber);
    void paintShapes(const Image& image, const UiMesh& unit, SdlGeometryBatch& batch);

    SdlImageCache& images_;
    SpriteMeshCache& meshes_;
    SdlTextPainter& text_;
    UiMesh scratch_;
};

} // namespace engine
