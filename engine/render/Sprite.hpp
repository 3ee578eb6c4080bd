#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/render/SpriteShape.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A picture: either a PNG under assets/ that the window back end loads, or a list of shapes
// drawn in code. A sprite is an immutable, cheaply copied value; copies share one picture, so
// fifteen road pictures can be handed to hundreds of tiles. The default sprite is empty and
// draws nothing.
class Sprite {
public:
    enum class Kind { None, Image, Shapes };

    Sprite() = default;
    // A PNG at `path`, relative to the assets folder (e.g. "sprites/police-car.png"); the path is
    // also the sprite's name.
    static Sprite image(std::string path, Vector2 pivot = {0.5f, 0.5f});
    // A picture drawn from shapes, back to front.
    static Sprite shapes(std::string name, std::vector<SpriteShape> shapes, Vector2 pivot = {0.5f, 0.5f});

    Kind kind() const { return picture_ ? picture_->kind : Kind::None; }
    bool empty() const { return !picture_; }
    const std::string& name() const;
    const std::string& imagePath() const;           // empty unless an image
    const std::vector<SpriteShape>& shapes() const; // empty unless drawn from shapes
    // The point of the unit square that sits on the object's position, (0.5, 0.5) = centre.
    Vector2 pivot() const { return picture_ ? picture_->pivot : Vector2{0.5f, 0.5f}; }

    // Two sprites are equal when they are the same picture (copies of one sprite), or both empty.
    bool operator==(const Sprite& other) const { return picture_ == other.picture_; }

private:
    struct Picture {
        Kind kind = Kind::None;
        std::string name;
        std::string imagePath;
        std::vector<SpriteShape> shapes;
        Vector2 pivot;
    };
    explicit Sprite(std::shared_ptr<const Picture> picture) : picture_(std::move(picture)) {}

    std::shared_ptr<const Picture> picture_;
};

} // namespace engine
