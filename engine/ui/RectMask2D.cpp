/*
 * Compares screen rectangles by their edges, for cutting and for overlap tests.
 */
#include "engine/ui/RectMask2D.hpp"

#include <algorithm>

namespace engine {

UiRect RectMask2D::intersect(const std::optional<UiRect>& clip, const UiRect& rect) {
    if (!clip)
        return rect;
    const float left = std::max(clip->x, rect.x), top = std::max(clip->y, rect.y);
    const float right = std::min(clip->x + clip->width, rect.x + rect.width);
    const float bottom = std::min(clip->y + clip->height, rect.y + rect.height);
    // Rectangles that lie apart would give a negative size, so it is held at zero.
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

bool RectMask2D::overlaps(const UiRect& a, const UiRect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace engine
