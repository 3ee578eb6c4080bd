#pragma once

#include "engine/camera/CameraView.hpp"
#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"

#include <optional>

namespace engine {

class Engine;

// The eye the world is drawn through. It stands on its object's transform (see CameraView for
// the axis and screen conventions: unrotated, it looks from negative z straight down onto the
// z = 0 ground) and fills the whole screen, whose size comes from engine().screen().
class Camera : public Component {
public:
    // The tag that marks the scene's main camera among several.
    static constexpr const char* mainCameraTag = "MainCamera";

    enum class Projection { Orthographic, Perspective };

    Projection projection = Projection::Orthographic;
    float orthographicSize = 5; // half the view height in world units
    float fieldOfView = 60;     // vertical, in degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    Color backgroundColor = Color::black();

    bool orthographic() const { return projection == Projection::Orthographic; }
    void setOrthographic(bool on) { projection = on ? Projection::Orthographic : Projection::Perspective; }
    float aspect() const { return view().aspect(); }

    // The camera as it stands now: its pose, lens and the current screen size.
    CameraView view() const;

    // (pixel x, pixel y, depth in front of the camera).
    Vector3 worldToScreenPoint(Vector3 world) const { return view().worldToScreenPoint(world); }
    Vector3 screenToWorldPoint(Vector2 screen, float depth) const {
        return view().screenToWorldPoint(screen, depth);
    }
    // The screen point's x and y with its depth in z, as worldToScreenPoint returns it.
    Vector3 screenToWorldPoint(Vector3 screenAndDepth) const {
        return screenToWorldPoint(screenAndDepth.xy(), screenAndDepth.z);
    }
    Ray screenPointToRay(Vector2 screen) const { return view().screenPointToRay(screen); }
    // Where a tap at `screen` lands on the ground (z = 0), whatever the projection and tilt.
    std::optional<Vector3> screenPointToGroundPlane(Vector2 screen) const {
        return view().screenPointToGroundPlane(screen);
    }
    // The part of the ground in view, for culling and for sizing a grid to the screen.
    std::optional<WorldRect> visibleGroundRect() const { return view().visibleGroundRect(); }

    // The first enabled camera on an active object tagged mainCameraTag, else the first enabled
    // camera on an active object, else nothing.
    static Camera* main(Engine& engine);
};

} // namespace engine
