#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Matrix4.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Sprite.hpp"

#include <array>
#include <memory>

namespace engine {

// Shows a sprite on its object: a rectangle of `size` world units (before the transform's
// scale) placed by the sprite's pivot on the object's position, turned and scaled with the
// object. Sprites are drawn back to front by sorting layer, then order in layer, then creation
// order.
class SpriteRenderer : public Component {
public:
    Sprite sprite;
    Color color = Color::white(); // tint, multiplied into every pixel
    Vector2 size{1, 1};
    bool flipX = false; // mirror the picture within its rectangle
    bool flipY = false;
    int sortingLayer = 0; // lower layers are drawn first
    int sortingOrder = 0; // order within a layer, lower first
    bool visible = true;
    std::shared_ptr<Material> sharedMaterial; // empty: plain sprite shading

    // This renderer's own material, made on first use as a copy of the shared one, so that a
    // change (a fade, a colour) touches this sprite alone. Assigning another shared material
    // later drops the copy.
    Material& material();

    // The tint times the material's colour: what the back end multiplies the picture by.
    Color drawColor() const;
    // Maps the sprite's unit square (flips included) into the world.
    Matrix4 unitToWorld() const;
    // The world corners of the picture's own bottom-left, bottom-right, top-right and top-left;
    // with flipX the picture's bottom-left corner is the rectangle's bottom-right.
    std::array<Vector3, 4> worldCorners() const;

private:
    std::shared_ptr<Material> own_;
};

} // namespace engine
