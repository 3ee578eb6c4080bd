#pragma once

#include "engine/core/Component.hpp"
#include "engine/ui/UiRect.hpp"

#include <optional>

namespace engine {

// Cuts everything below its object to the object's rectangle on screen: what lies outside is
// neither drawn nor hit by the pointer, so a scroll view's content never spills over the screen
// around it. Masks inside masks cut to the overlap of their rectangles. Rotation is not followed:
// the cut is the smallest screen rectangle holding the object's rectangle.
class RectMask2D : public Component {
public:
    // The overlap of a clip (none: the whole screen) and a rectangle, both in screen pixels; an
    // empty overlap has a zero size.
    static UiRect intersect(const std::optional<UiRect>& clip, const UiRect& rect);
    static bool overlaps(const UiRect& a, const UiRect& b);
};

} // namespace engine
