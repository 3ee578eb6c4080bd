#pragma once

#include "engine/camera/Ray.hpp"
#include "engine/camera/WorldRect.hpp"
#include "engine/math/Matrix4.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

#include <optional>

namespace engine {

// A camera frozen at one moment: where it stands, which way it looks, its lens and the screen it
// draws to. Every conversion between world and screen lives here, so the Camera component, the
// renderer and the tests share one set of formulas.
//
// Conventions:
// - The 2D world lies in the z = 0 plane, x to the right and y up.
// - A camera looks along its local +z axis, with its local +y axis as the screen's up and +x as
//   the screen's right. Unrotated, it sits at negative z and looks straight down onto the ground
//   (towards +z), seeing world x to the right and world y up. Turning it about x tilts the view:
//   a negative angle lifts its gaze towards +y, the usual "looking ahead up the grid" view.
// - Screen points are pixels with the origin at the top-left corner and y growing downwards, as
//   the input package reports them.
// - Depth is the distance in front of the camera along its view direction (negative: behind).
class CameraView {
public:
    struct Lens {
        bool orthographic = true;
        float orthographicSize = 5; // half the view height in world units
        float fieldOfView = 60;     // vertical, in degrees, for a perspective view
        float nearClip = 0.3f;
        float farClip = 1000;
    };

    // `pose` is the camera's local-to-world matrix; any scale in it is ignored.
    CameraView(const Matrix4& pose, Lens lens, Vector2 screenSize);
    // A camera standing at `position`, turned by Euler angles in degrees as a transform is.
    static CameraView at(Vector3 position, Vector3 eulerDegrees, Lens lens, Vector2 screenSize);

    Vector3 position() const { return position_; }
    Vector3 right() const { return right_; }
    Vector3 up() const { return up_; }
    Vector3 forward() const { return forward_; }
    const Lens& lens() const { return lens_; }
    Vector2 screenSize() const { return screen_; }
    float aspect() const { return screen_.x / screen_.y; }

    // World units from the middle of the view to its top edge at `depth` (the same at every
    // depth for an orthographic view).
    float halfHeightAt(float depth) const;

    // (pixel x, pixel y, depth). A point behind a perspective camera comes out mirrored, with a
    // negative depth that tells the caller so.
    Vector3 worldToScreenPoint(Vector3 world) const;
    // The world point seen at `screen` at `depth` in front of the camera. At depth 0 a
    // perspective camera sees every screen point at its own position.
    Vector3 screenToWorldPoint(Vector2 screen, float depth) const;
    // The line of sight through a screen point: from the camera plane (orthographic) or from the
    // camera's position (perspective), in the view direction.
    Ray screenPointToRay(Vector2 screen) const;
    // Where the line of sight through `screen` meets the ground (z = 0); nothing when it runs
    // parallel to the ground or the ground lies behind the camera. Clip distances play no part:
    // a tap lands on the ground even beyond what is drawn.
    std::optional<Vector3> screenPointToGroundPlane(Vector2 screen) const;
    // The bounds of the ground seen through the four screen corners; nothing when a corner sees
    // past the horizon (then the visible ground has no bounds).
    std::optional<WorldRect> visibleGroundRect() const;

private:
    Vector3 position_;
    Vector3 right_, up_, forward_;
    Lens lens_;
    Vector2 screen_;
};

} // namespace engine
