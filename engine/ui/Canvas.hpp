#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/ui/UiRect.hpp"

namespace engine {

// The root of a screen-space user interface. Everything below its object with a RectTransform
// is laid out in canvas units, drawn in hierarchy order over the world and hit-tested front to
// back by the UiSystem.
//
// Canvas units come from a reference resolution (1080 x 1920, portrait, by default): the canvas
// is scaled so that its reference width (`matchWidthOrHeight` 0), its reference height (1), or a
// blend of both (in between, averaged in log2 so that doubling and halving weigh alike) fits the
// screen. On a screen of the reference's shape every choice gives the same scale. Canvas space
// has its origin at the bottom-left corner and y up; the screen has its origin at the top-left
// and y down.
//
// A Canvas below another Canvas is only a rectangle of its parent's; canvases at the top are
// drawn in `sortingOrder`, then in creation order.
class Canvas : public Component {
public:
    static constexpr Vector2 defaultReferenceResolution{1080, 1920};

    Vector2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vector2 reference);
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // Screen pixels per canvas unit, for the current screen size.
    float scaleFactor() const;
    // The canvas size in canvas units, and the canvas as a rectangle (origin bottom-left).
    Vector2 size() const;
    UiRect rect() const { return {0, 0, size().x, size().y}; }
    Vector2 canvasToScreen(Vector2 canvasPoint) const;
    Vector2 screenToCanvas(Vector2 screenPoint) const;

    bool isRootCanvas() const;

    // The scale rule on its own: pixels per unit for a screen and a reference of these sizes.
    static float scaleFactorFor(Vector2 screen, Vector2 reference, float match);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    Vector2 screenSize() const;

    Vector2 reference_ = defaultReferenceResolution;
    float match_ = 0.5f;
    int sortingOrder_ = 0;
};

} // namespace engine
