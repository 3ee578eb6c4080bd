#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {

class Camera;
class GameObject;

// A virtual camera: a pose and a lens that a real camera takes over every frame, so scripts
// steer the view (follow, turn, zoom) without owning the camera. The rig stands on its own
// object: with a follow target it moves that object to the target plus `followOffset`, easing
// in when `damping` is set; the object's rotation and the lens fields below become the camera's
// at lateUpdate, after every script has moved its objects for the frame. The camera keeps its
// own projection (orthographic or perspective), which scripts switch on the camera itself.
//
// With several active rigs each drives its camera in its own lateUpdate, so the last one in
// creation order wins.
class CameraRig : public Component {
public:
    Handle<GameObject> follow;       // empty: the rig stays where its object stands
    Vector3 followOffset{0, 0, -10}; // world offset from the target to the camera
    float damping = 0;          // seconds in which about 63 % of the gap to the target closes; 0: stick to it
    float fieldOfView = 60;     // vertical, in degrees, for a perspective camera
    float orthographicSize = 5; // half the view height in world units, for an orthographic camera
    Handle<Camera> camera;      // the camera to drive; empty: the scene's main camera

    // The rig's rotation, Euler degrees as a transform has them; (0, 0, 0) looks straight down.
    Vector3 rotation() const;
    void setRotation(Vector3 eulerDegrees);

    // The camera this rig drives this frame, if any.
    Camera* drivenCamera() const;
    // Puts the rig on its target at once and hands its pose and lens to the camera.
    void snap();

    void onEnable() override { snapped_ = false; }
    void lateUpdate() override;

private:
    void moveTowardsTarget(float deltaTime, bool immediately);
    void driveCamera() const;

    // The first frame after enabling jumps to the target, so the view never glides in from
    // wherever the rig was built.
    bool snapped_ = false;
};

} // namespace engine
