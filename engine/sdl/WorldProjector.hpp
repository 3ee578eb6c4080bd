#pragma once

#include "engine/camera/CameraView.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Matrix4.hpp"
#include "engine/ui/UiMesh.hpp"

namespace engine {

// Puts a sprite's unit-square triangles on the screen: through the sprite's unit-to-world
// matrix, then through the camera, corner by corner, so a perspective view draws every tile in
// true perspective. Triangles are cut at the camera's near plane first: in a tilted view a tile
// can reach behind the eye, and a corner behind it would come out mirrored and smear the
// triangle across the screen.
class WorldProjector {
public:
    // How corner colours are made: multiplied by `color`, or (`flat`) replaced by its colour
    // keeping the corner's alpha times its alpha, for glows that follow the picture's shape.
    struct Shade {
        Color color = Color::white();
        bool flat = false;
        Color apply(Color corner) const;
    };

    explicit WorldProjector(const CameraView& view) : view_(view) {}

    // Appends the placed triangles (screen pixels, top-left origin) to `out`.
    void project(const UiMesh& unit, const Matrix4& unitToWorld, const Shade& shade, UiMesh& out) const;

private:
    CameraView view_;
};

} // namespace engine
