#pragma once

#include "engine/core/Handle.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

class RectTransform;

// A scroll view: a window (this object's rectangle, usually with a RectMask2D) onto a taller
// `content` that moves up and down inside it. The player drags the content (also when the drag
// starts on a button inside, which is then not pressed), turns the mouse wheel over it, or a
// script scrolls it (arrow keys, say). The content keeps its top inside the window's top and its
// bottom no higher than the window's bottom; content shorter than the window stays at the top.
//
// The content is placed by its anchored position: anchor and pivot it to the window's top edge
// (a GridLayoutGroup that fits its height to its children makes a good content).
class ScrollRect : public Selectable {
public:
    Handle<RectTransform> content;
    float scrollSensitivity = 120; // canvas units per wheel step

    // How far the content is scrolled: 0 at its top, up to maxScrollOffset(), in canvas units.
    float scrollOffset() const;
    float maxScrollOffset() const;
    void setScrollOffset(float offset);
    // Positive amounts show what lies further down.
    void scrollBy(float units) { setScrollOffset(scrollOffset() + units); }

    bool takesDragsFromInside() const override { return true; }
    void onPointerDown(const PointerEventData& data) override;
    void onPointerDrag(const PointerEventData& data) override;
    bool onScroll(const PointerEventData& data, float steps) override;
    // The content may have grown or shrunk during the frame (cards added, a resized window).
    void lateUpdate() override { setScrollOffset(scrollOffset()); }

private:
    float dragStartOffset_ = 0;
};

} // namespace engine
