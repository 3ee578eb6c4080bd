/*
 * Works out what a sprite renderer shows: its colour, its placement in the world, and a private
 * material when one is asked for.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/core/Transform.hpp"

namespace engine {

Material& SpriteRenderer::material() {
    // A mismatch means sharedMaterial was reassigned or cleared since the last call, so a new copy
    // is made; while they match, the same material comes back.
    if (!own_ || own_ != sharedMaterial) {
        own_ = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        sharedMaterial = own_;
    }
    return *own_;
}

Color SpriteRenderer::drawColor() const {
    const Color m = sharedMaterial ? sharedMaterial->color : Color::white();
    return {color.r * m.r, color.g * m.g, color.b * m.b, color.a * m.a};
}

Matrix4 SpriteRenderer::unitToWorld() const {
    // Unit square -> (flip within the square) -> shift the pivot to the origin -> stretch to size.
    const Vector2 pivot = sprite.pivot();
    Matrix4 flip = Matrix4::identity();
    // Mirroring negates x and then shifts by 1 to stay in the unit square: 0.2 becomes 0.8.
    if (flipX)
        flip = Matrix4::translation({1, 0, 0}) * Matrix4::scaling({-1, 1, 1}) * flip;
    if (flipY)
        flip = Matrix4::translation({0, 1, 0}) * Matrix4::scaling({1, -1, 1}) * flip;
    // Read right to left. With a centred pivot and size (2, 1), corner (1, 1) moves to (0.5, 0.5),
    // then stretches to (1, 0.5).
    const Matrix4 local =
        Matrix4::scaling({size.x, size.y, 1}) * Matrix4::translation({-pivot.x, -pivot.y, 0}) * flip;
    return transform().localToWorldMatrix() * local;
}

std::array<Vector3, 4> SpriteRenderer::worldCorners() const {
    const Matrix4 m = unitToWorld();
    return {m.transformPoint({0, 0, 0}), m.transformPoint({1, 0, 0}), m.transformPoint({1, 1, 0}),
            m.transformPoint({0, 1, 0})};
}

} // namespace engine
