#pragma once

#include "engine/render/SpriteShape.hpp"
#include "engine/ui/UiMesh.hpp"

#include <vector>

namespace engine {

// Turns the shapes of a picture drawn in code into triangles, in the picture's unit square
// (y up, as the shapes are given), each corner coloured with its shape's colour and given the
// texture coordinate of its place in the square. Shapes come out back to front in list order.
//
// Filled polygons may be concave (ear clipping); outlines and lines are strokes of `lineWidth`
// centred on the path, with mitred corners. A shape with too few points or no size adds nothing.
class ShapeTessellator {
public:
    static UiMesh tessellate(const std::vector<SpriteShape>& shapes);
    static void append(const SpriteShape& shape, UiMesh& mesh);

    // The outline of a closed shape (rectangle, rounded rectangle, circle, polygon) as points in
    // order; empty for a line.
    static std::vector<Vector2> outline(const SpriteShape& shape);

    static constexpr int circleSegments = 64;
    static constexpr int cornerSegments = 10;
};

} // namespace engine
