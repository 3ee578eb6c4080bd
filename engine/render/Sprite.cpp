/*
 * Builds sprites around one shared const picture and reads it back, with fallbacks for a sprite
 * that has none.
 */
#include "engine/render/Sprite.hpp"

namespace engine {

namespace {
// The accessors return references, so an empty sprite needs objects that outlive the call.
const std::string noText;
const std::vector<SpriteShape> noShapes;
} // namespace

Sprite Sprite::image(std::string path, Vector2 pivot) {
    // The path is used twice, as name and as image path, so it is copied here.
    return Sprite(std::make_shared<const Picture>(Picture{Kind::Image, path, path, {}, pivot}));
}

Sprite Sprite::shapes(std::string name, std::vector<SpriteShape> shapes, Vector2 pivot) {
    return Sprite(std::make_shared<const Picture>(
        Picture{Kind::Shapes, std::move(name), {}, std::move(shapes), pivot}));
}

const std::string& Sprite::name() const {
    return picture_ ? picture_->name : noText;
}
const std::string& Sprite::imagePath() const {
    return picture_ ? picture_->imagePath : noText;
}
const std::vector<SpriteShape>& Sprite::shapes() const {
    return picture_ ? picture_->shapes : noShapes;
}

} // namespace engine
