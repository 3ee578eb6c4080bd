#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"

#include <vector>

namespace engine {

// One primitive of a picture drawn in code. Coordinates are in the sprite's local unit square:
// (0, 0) is its bottom-left corner, (1, 1) its top-right, y up as in the world; the renderer
// stretches that square to its size, so a circle on a wide sprite becomes an ellipse. Line
// widths are in the same units. Shapes are plain data; the window back end turns them into
// triangles.
struct SpriteShape {
    enum class Kind {
        Rectangle,        // min..max
        RoundedRectangle, // min..max with corners of `radius`
        Circle,           // `center`, `radius`
        Polygon,          // `points`, in order around the outline
        Line,             // `points` joined in order, `lineWidth` wide; never filled
    };

    Kind kind = Kind::Rectangle;
    Color color = Color::white();
    bool filled = true; // false: only the outline, `lineWidth` wide
    float lineWidth = 0.05f;
    Vector2 min{0, 0};
    Vector2 max{1, 1};
    Vector2 center{0.5f, 0.5f};
    float radius = 0;
    std::vector<Vector2> points;

    static SpriteShape rect(Vector2 min, Vector2 max, Color color);
    static SpriteShape roundedRect(Vector2 min, Vector2 max, float cornerRadius, Color color);
    static SpriteShape circle(Vector2 center, float radius, Color color);
    static SpriteShape polygon(std::vector<Vector2> points, Color color);
    static SpriteShape line(Vector2 from, Vector2 to, float width, Color color);
    static SpriteShape polyline(std::vector<Vector2> points, float width, Color color);

    // The same shape drawn as an outline: SpriteShape::circle(...).outlined(0.04f).
    SpriteShape outlined(float width) const;
};

} // namespace engine
