/*
 * Scrolls by moving the content's anchored y, which is itself the stored offset. Drags, wheel
 * steps and the per-frame update all pass through one clamped setter.
 */
#include "engine/ui/ScrollRect.hpp"

#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float ScrollRect::scrollOffset() const {
    return content ? content->anchoredPosition().y : 0;
}

float ScrollRect::maxScrollOffset() const {
    if (!content)
        return 0;
    // Content shorter than the window would give a negative limit, which std::clamp must not
    // receive as its upper bound.
    return std::max(0.0f, content->size().y - rectTransform().size().y);
}

void ScrollRect::setScrollOffset(float offset) {
    if (!content || !std::isfinite(offset))
        return;
    const Vector2 position = content->anchoredPosition();
    content->setAnchoredPosition({position.x, std::clamp(offset, 0.0f, maxScrollOffset())});
}

void ScrollRect::onPointerDown(const PointerEventData&) {
    dragStartOffset_ = scrollOffset();
}

// The content follows the finger: moving it up the screen (y grows downwards there) shows what
// lies below.
void ScrollRect::onPointerDrag(const PointerEventData& data) {
    const float pixelsPerUnit = rectTransform().pixelsPerUnit();
    if (pixelsPerUnit <= 0)
        return;
    // Measured from the press, not the last event, so clamped drags leave no drift. At 2 pixels
    // per unit, dragging from y 500 to 400 adds 50 units.
    setScrollOffset(dragStartOffset_ + (data.pressPosition.y - data.position.y) / pixelsPerUnit);
}

bool ScrollRect::onScroll(const PointerEventData&, float steps) {
    if (maxScrollOffset() <= 0)
        return false;
    scrollBy(-steps * scrollSensitivity);
    return true;
}

} // namespace engine
