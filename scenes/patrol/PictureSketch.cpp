/*
 * Collects coloured shapes given in a picture's own units and turns the list into a sprite. Each
 * drawing call divides its points by the picture's size, appends one shape and returns the sketch,
 * so calls chain. Curves become runs of straight segments, worked out in picture units and scaled
 * last. Both sides of the size must be non-zero, since points are divided by them.
 */
#include "scenes/patrol/PictureSketch.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scenes::patrol {

using engine::SpriteShape;
using engine::Vector2;

namespace {

constexpr int roundSegments = 32;
constexpr int cornerSegments = 6;

} // namespace

PictureSketch& PictureSketch::box(Vector2 min, Vector2 max, engine::Color color) {
    shapes_.push_back(SpriteShape::rect(unit(min), unit(max), color));
    return *this;
}

PictureSketch& PictureSketch::rounded(Vector2 min, Vector2 max, float radius, engine::Color color) {
    // A radius over half the shorter side is cut to that half, so neighbouring arcs meet without
    // crossing: a 40 x 20 box allows at most 10. max must not lie below min, or clamp's upper
    // bound falls under its lower one.
    radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) / 2);
    const Vector2 centres[4] = {{max.x - radius, max.y - radius},
                                {min.x + radius, max.y - radius},
                                {min.x + radius, min.y + radius},
                                {max.x - radius, min.y + radius}};
    std::vector<Vector2> points;
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= cornerSegments; ++i) {
            // The corner index counts quarter turns, which is why the centres run
            // counter-clockwise from the max corner: corner 1 at i = 3 gives 1.5 quarters, 135
            // degrees. Both ends of each arc are included, so the straight sides appear where one
            // arc joins the next.
            const float angle = (static_cast<float>(corner) + static_cast<float>(i) / cornerSegments) *
                                std::numbers::pi_v<float> / 2;
            const Vector2 c = centres[corner];
            points.push_back(unit({c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)}));
        }
    shapes_.push_back(SpriteShape::polygon(std::move(points), color));
    return *this;
}

PictureSketch& PictureSketch::disc(Vector2 centre, float radius, engine::Color color) {
    return ellipse(centre, {radius, radius}, color);
}

PictureSketch& PictureSketch::ellipse(Vector2 centre, Vector2 radii, engine::Color color) {
    std::vector<Vector2> points = ellipsePoints(centre, radii);
    for (Vector2& p : points)
        p = unit(p);
    shapes_.push_back(SpriteShape::polygon(std::move(points), color));
    return *this;
}

PictureSketch& PictureSketch::ring(Vector2 centre, float radius, float width, engine::Color color) {
    std::vector<Vector2> points = ellipsePoints(centre, {radius, radius});
    points.push_back(points.front()); // closed
    for (Vector2& p : points)
        p = unit(p);
    // The stroke has a single width, measured against the height alone: 17 on a 100 x 170 picture
    // becomes 0.1.
    shapes_.push_back(SpriteShape::polyline(std::move(points), width / size_.y, color));
    return *this;
}

PictureSketch& PictureSketch::polygon(std::vector<Vector2> points, engine::Color color) {
    for (Vector2& p : points)
        p = unit(p);
    shapes_.push_back(SpriteShape::polygon(std::move(points), color));
    return *this;
}

PictureSketch& PictureSketch::line(Vector2 from, Vector2 to, float width, engine::Color color) {
    shapes_.push_back(SpriteShape::line(unit(from), unit(to), width / size_.y, color));
    return *this;
}

engine::Sprite PictureSketch::sprite(std::string name) const {
    return engine::Sprite::shapes(std::move(name), shapes_);
}

std::vector<Vector2> PictureSketch::ellipsePoints(Vector2 centre, Vector2 radii) const {
    std::vector<Vector2> points;
    points.reserve(roundSegments);
    for (int i = 0; i < roundSegments; ++i) {
        // 32 steps of 11.25 degrees end at 348.75, so the first point is not repeated; ring() adds
        // it to close its line.
        const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / roundSegments;
        points.push_back({centre.x + radii.x * std::cos(angle), centre.y + radii.y * std::sin(angle)});
    }
    return points;
}

} // namespace scenes::patrol
