#pragma once

#include "engine/ui/UiMesh.hpp"

namespace engine {

// How an image shows only part of itself (a bar, a pie slice, a countdown ring).
enum class FillMethod {
    None,       // the whole picture
    Horizontal, // a bar growing from the left (or the right)
    Vertical,   // a bar growing from the bottom (or the top)
    Radial360   // a wedge sweeping round the centre
};
// Where the fill starts. Horizontal fills read Left or Right (anything else as Left); vertical
// fills read Bottom or Top (anything else as Bottom); a radial fill starts at any of the four.
enum class FillOrigin { Bottom, Right, Top, Left };

// The filled part of a picture as triangles in the unit square: positions in [0, 1] with y up,
// texture coordinates with y down, white vertices. Image maps them onto its rectangle.
//
// A radial fill sweeps `amount` x 360 degrees from the middle of the origin's edge, clockwise
// or not as the player sees it, and is clipped to the square: a round picture then shows a true
// pie slice, and a fill of 1/4 covers exactly one quadrant. The wedge is a fan round the centre.
class FillGeometry {
public:
    static UiMesh unitMesh(FillMethod method, FillOrigin origin, float amount, bool clockwise);
    static UiMesh radial360(float amount, FillOrigin origin, bool clockwise);
    static UiMesh quad(Vector2 min, Vector2 max);
};

} // namespace engine
