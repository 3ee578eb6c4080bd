/*
 * Factories for the drawing primitives. Each sets the fields its kind uses and leaves the others
 * at their defaults. The simpler ones are the base for the rest: a rounded rectangle starts as a
 * rectangle, a line is a polyline of two points, and a polyline starts as a polygon.
 */
#include "engine/render/SpriteShape.hpp"

#include <utility>

namespace engine {

SpriteShape SpriteShape::rect(Vector2 min, Vector2 max, Color color) {
    SpriteShape s;
    s.kind = Kind::Rectangle;
    s.min = min;
    s.max = max;
    s.color = color;
    return s;
}

SpriteShape SpriteShape::roundedRect(Vector2 min, Vector2 max, float cornerRadius, Color color) {
    SpriteShape s = rect(min, max, color);
    // Must follow rect(), which sets the kind to Rectangle.
    s.kind = Kind::RoundedRectangle;
    s.radius = cornerRadius;
    return s;
}

SpriteShape SpriteShape::circle(Vector2 center, float radius, Color color) {
    SpriteShape s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = radius;
    s.color = color;
    return s;
}

SpriteShape SpriteShape::polygon(std::vector<Vector2> points, Color color) {
    SpriteShape s;
    s.kind = Kind::Polygon;
    s.points = std::move(points);
    s.color = color;
    return s;
}

SpriteShape SpriteShape::line(Vector2 from, Vector2 to, float width, Color color) {
    return polyline({from, to}, width, color);
}

SpriteShape SpriteShape::polyline(std::vector<Vector2> points, float width, Color color) {
    SpriteShape s = polygon(std::move(points), color);
    // Replaces the polygon's kind, so the points are joined in order as a line and not taken as a
    // closed outline.
    s.kind = Kind::Line;
    s.filled = false;
    s.lineWidth = width;
    return s;
}

// Works on a copy, so the shape it is called on keeps its fill and width.
SpriteShape SpriteShape::outlined(float width) const {
    SpriteShape s = *this;
    s.filled = false;
    s.lineWidth = width;
    return s;
}

} // namespace engine
