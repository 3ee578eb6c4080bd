#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteShape.hpp"

#include <string>
#include <vector>

namespace scenes::patrol {

// Draws a picture in its own units (a car of 100 x 170, say) and hands it over as a sprite. A
// sprite's shapes live in a unit square that the renderer stretches to the picture's rectangle;
// working in the picture's own units and dividing at the end keeps discs round and corners even
// on pictures that are not square. Shapes are drawn in the order they are added, back to front.
class PictureSketch {
public:
    explicit PictureSketch(engine::Vector2 size) : size_(size) {}

    PictureSketch& box(engine::Vector2 min, engine::Vector2 max, engine::Color color);
    PictureSketch& rounded(engine::Vector2 min, engine::Vector2 max, float radius, engine::Color color);
    PictureSketch& disc(engine::Vector2 centre, float radius, engine::Color color);
    PictureSketch& ellipse(engine::Vector2 centre, engine::Vector2 radii, engine::Color color);
    PictureSketch& ring(engine::Vector2 centre, float radius, float width, engine::Color color);
    PictureSketch& polygon(std::vector<engine::Vector2> points, engine::Color color);
    PictureSketch& line(engine::Vector2 from, engine::Vector2 to, float width, engine::Color color);

    engine::Vector2 size() const { return size_; }
    engine::Sprite sprite(std::string name) const;

private:
    engine::Vector2 unit(engine::Vector2 p) const { return {p.x / size_.x, p.y / size_.y}; }
    std::vector<engine::Vector2> ellipsePoints(engine::Vector2 centre, engine::Vector2 radii) const;

    engine::Vector2 size_;
    std::vector<engine::SpriteShape> shapes_;
};

// A picture drawn the first time it is asked for and shared after: sprites are immutable values
// whose copies share one picture, so a town of a thousand tiles holds each picture once. Each
// call site (each lambda) has a picture of its own.
template <class Draw>
const engine::Sprite& drawnOnce(Draw draw) {
    static const engine::Sprite picture = draw();
    return picture;
}

} // namespace scenes::patrol
