/*
 * Walks the UI's draw items in order and adds each visible one to the shared batch under its own
 * clip rectangle. Images go one of three ways: shape sprites are fitted from a cached unit mesh,
 * picture sprites use a texture, and the rest are plain coloured geometry. Texts are handed to the
 * text painter, along with whether the caret shows. Partly filled shapes are cut in the unit
 * square first and placed on screen afterwards.
 */
#include "engine/sdl/SdlUiPainter.hpp"

#include "engine/sdl/PolygonClip.hpp"
#include "engine/sdl/SdlGeometryBatch.hpp"
#include "engine/sdl/SdlImageCache.hpp"
#include "engine/sdl/SdlTextPainter.hpp"
#include "engine/sdl/SpriteMeshCache.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

#include <cmath>
#include <vector>

namespace engine {

namespace {

// Its sign tells on which side of a the vector b lies; clipToFill() uses that as its inside test.
float cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

const UiVertex& corner(const UiMesh& mesh, std::size_t index) {
    return mesh.vertices[static_cast<std::size_t>(mesh.indices[index])];
}

// The caret shows for the first half of every second.
bool caretShown(double unscaledTime) {
    return std::fmod(unscaledTime, 1.0) < 0.5;
}

} // namespace

// Intersects every shape triangle with every fill triangle and collects the overlaps. Within one
// fill triangle the shapes keep their order, so later ones still cover earlier ones.
UiMesh SdlUiPainter::clipToFill(const UiMesh& shapes, const UiMesh& fill) {
    UiMesh clipped;
    for (std::size_t f = 0; f + 2 < fill.indices.size(); f += 3) {
        const Vector2 region[3] = {corner(fill, f).position, corner(fill, f + 1).position,
                                   corner(fill, f + 2).position};
        // Makes the inside positive for either corner order: (0,0), (1,0), (0,1) has a cross
        // product of 1 and gives 1, while the reverse order gives -1.
        const float winding = cross(region[1] - region[0], region[2] - region[0]) >= 0 ? 1.0f : -1.0f;
        for (std::size_t s = 0; s + 2 < shapes.indices.size(); s += 3) {
            std::vector<UiVertex> polygon{corner(shapes, s), corner(shapes, s + 1), corner(shapes, s + 2)};
            // Each pass cuts what the previous one left along one edge of the fill triangle, and
            // it stops once fewer than three corners remain.
            for (int edge = 0; edge < 3 && polygon.size() >= 3; ++edge) {
                const Vector2 a = region[edge], b = region[(edge + 1) % 3];
                polygon = clipPolygon(
                    polygon, [&](const UiVertex& v) { return winding * cross(b - a, v.position - a); },
                    lerpVertex);
            }
            const int first = static_cast<int>(clipped.vertices.size());
            clipped.vertices.insert(clipped.vertices.end(), polygon.begin(), polygon.end());
            // Splits the convex remainder into a fan around its first corner: five corners give
            // 0-1-2, 0-2-3 and 0-3-4. Fewer than three corners add no triangle.
            for (int k = 1; k + 1 < static_cast<int>(polygon.size()); ++k)
                clipped.indices.insert(clipped.indices.end(), {first, first + k, first + k + 1});
        }
    }
    return clipped;
}

void SdlUiPainter::paint(UiSystem& ui, SdlGeometryBatch& batch, std::uint64_t frameNumber,
                         double unscaledTime) {
    const InputField* focused = ui.focusedField();
    // Stays null when no field has focus or the blink is in its dark half, and then no label
    // matches it below.
    const Text* caretLabel = focused && caretShown(unscaledTime) ? focused->textComponent() : nullptr;
    for (const UiSystem::DrawItem& item : ui.drawItems()) {
        // Whatever a mask hides wholly is skipped, so a long scrolled list costs only what shows.
        if (item.clip && !RectMask2D::overlaps(*item.clip, item.graphic->screenRect()))
            continue;
        // Set for every item, even without a mask, so that none inherits the clip of the one
        // before.
        batch.setClip(item.clip);
        if (const auto* image = dynamic_cast<const Image*>(item.graphic))
            paintImage(*image, batch, frameNumber);
        else if (const auto* text = dynamic_cast<const Text*>(item.graphic))
            text_.paint(*text, batch, frameNumber, text == caretLabel);
    }
    batch.setClip(std::nullopt);
}

void SdlUiPainter::paintImage(const Image& image, SdlGeometryBatch& batch, std::uint64_t frameNumber) {
    // Returning early also spares an invisible image its mesh and the loading of its picture.
    if (image.drawColor().a <= 0)
        return;
    const Sprite& sprite = image.sprite();
    if (sprite.kind() == Sprite::Kind::Shapes) {
        paintShapes(image, meshes_.meshOf(sprite, frameNumber), batch);
        return;
    }
    UiMesh mesh = image.mesh();
    if (sprite.kind() == Sprite::Kind::None) {
        batch.add(mesh, nullptr, SDL_BLENDMODE_BLEND);
        return;
    }
    if (const SdlImageCache::Picture* picture = images_.find(sprite.imagePath())) {
        batch.add(mesh, picture->texture, SDL_BLENDMODE_BLEND);
        return;
    }
    // Only the colour is replaced. Each vertex keeps its alpha, so a placeholder fades along with
    // its canvas.
    for (UiVertex& v : mesh.vertices)
        v.color = SdlImageCache::placeholderColor.withAlpha(v.color.a);
    batch.add(mesh, nullptr, SDL_BLENDMODE_BLEND);
}

void SdlUiPainter::paintShapes(const Image& image, const UiMesh& unit, SdlGeometryBatch& batch) {
    // The rectangle's corners on screen: bottom-left, top-left, top-right, bottom-right. The
    // unit square maps onto them affinely, turned and scaled with the object.
    const auto corners = image.rectTransform().screenCorners();
    // With origin (100,200), across (50,0) and upwards (0,-30), the unit point (0.5,1) lands on
    // (125,170).
    const Vector2 origin = corners[0], across = corners[3] - corners[0], upwards = corners[1] - corners[0];
    const Color tint = image.drawColor();

    // The work is done on a copy because unit belongs to the mesh cache and the loop below
    // overwrites positions and colours.
    scratch_ = image.fillMethod() == FillMethod::None ? unit : clipToFill(unit, image.unitMesh());
    for (UiVertex& v : scratch_.vertices) {
        v.position = origin + across * v.position.x + upwards * v.position.y;
        v.color = Graphic::modulate(v.color, tint);
    }
    batch.add(scratch_, nullptr, SDL_BLENDMODE_BLEND);
}

} // namespace engine
