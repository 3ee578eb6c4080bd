#pragma once

#include "engine/ui/UiMesh.hpp"

#include <vector>

namespace engine {

// Cuts a convex polygon down to the part where `distance(corner) >= 0` (one side of a line or a
// plane), Sutherland-Hodgman style; a corner made on the cut is `lerp(a, b, t)` of the two
// corners it lies between. Clipping a convex polygon leaves it convex, so calling this once per
// edge clips against any convex region. Fewer than three corners come back when nothing is left.
template <class Corner, class Distance, class Lerp>
std::vector<Corner> clipPolygon(const std::vector<Corner>& polygon, Distance distance, Lerp lerp) {
    std::vector<Corner> kept;
    const std::size_t n = polygon.size();
    kept.reserve(n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % n];
        const float da = distance(a), db = distance(b);
        if (da >= 0)
            kept.push_back(a);
        if ((da >= 0) != (db >= 0))
            kept.push_back(lerp(a, b, da / (da - db)));
    }
    return kept;
}

// A corner part way (`t`) from `a` to `b`, its texture coordinate and colour alike: the corners
// clipPolygon makes when it cuts screen or unit-square triangles.
inline UiVertex lerpVertex(const UiVertex& a, const UiVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.texCoord + (b.texCoord - a.texCoord) * t,
            Color::lerp(a.color, b.color, t)};
}

} // namespace engine
