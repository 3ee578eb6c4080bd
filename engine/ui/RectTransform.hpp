#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Matrix4.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/ui/UiRect.hpp"

#include <array>
#include <optional>

namespace engine {

class Canvas;
class GameObject;

// The rectangle of a UI object, placed against its parent's rectangle.
//
// - Anchors (`anchorMin`, `anchorMax`, fractions of the parent's rectangle, (0, 0) its
//   bottom-left) mark the part of the parent the rectangle follows: equal anchors pin it to a
//   point, different ones stretch it with the parent.
// - `sizeDelta` is the size added to the anchored span: with pinned anchors it is the size.
// - `pivot` (fractions of the own rectangle) is the point that is placed, and the centre of the
//   object's rotation and scale.
// - The anchored position is the pivot's offset from the anchors' reference point (the anchors'
//   span at the pivot's fractions). It is stored as the object's Transform local position, so
//   tweens and animation clips that move a local position move UI objects in canvas units.
//
// The object's Transform supplies the hierarchy (the parent rectangle is the nearest ancestor
// with a RectTransform, or the canvas), the sibling order (drawing and layout), the local scale
// and the rotation about z (counter-clockwise, as the player sees it). Units are canvas units
// (y up); screen values are pixels (origin top-left, y down).
class RectTransform : public Component {
public:
    // The object's RectTransform, added when it has none. Use this rather than addComponent so
    // an object never ends up with two.
    static RectTransform& of(GameObject& object);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    void setAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
    void setAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 pivot) { pivot_ = pivot; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 delta) { sizeDelta_ = delta; }
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 position);

    // Sets sizeDelta so that the rectangle gets this size with the current anchors.
    void setSize(Vector2 size);
    // Stretches over the whole parent, less the given margins (canvas units).
    void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle in the object's own space: the pivot is the origin.
    UiRect rect() const;
    Vector2 size() const { return rect().size(); }

    // Own space to canvas space, with the parents' placement, rotation and scale.
    Matrix4 localToCanvas() const;
    // Corners in canvas units and in screen pixels: bottom-left, top-left, top-right,
    // bottom-right of the rectangle.
    std::array<Vector2, 4> canvasCorners() const;
    std::array<Vector2, 4> screenCorners() const;
    // The smallest axis-aligned rectangles holding those corners (the exact rectangle when
    // nothing is rotated).
    UiRect canvasRect() const;
    UiRect screenRect() const;
    // Screen pixels per own unit along y: the canvas scale times the scales on the way.
    float pixelsPerUnit() const;

    // A screen point in the object's own space; none when the rectangle is scaled to nothing.
    std::optional<Vector2> screenToLocal(Vector2 screen) const;
    bool containsScreenPoint(Vector2 screen) const;
    // Moves the rectangle so that its pivot lands on a screen point.
    void placePivotAtScreenPoint(Vector2 screen);

    Vector2 canvasToScreen(Vector2 canvasPoint) const;
    Vector2 screenToCanvas(Vector2 screenPoint) const;

    // The top-level canvas above (or on) this object; none outside every canvas, in which case
    // the screen itself, one unit a pixel, stands in for the canvas.
    Canvas* canvas() const;

private:
    Canvas* ownRootCanvas() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
};

} // namespace engine
