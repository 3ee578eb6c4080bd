#include "engine/camera/CameraRig.hpp"

#include "engine/camera/Camera.hpp"
#include "engine/core/Engine.hpp"

#include <cmath>

namespace engine {

Vector3 CameraRig::rotation() const {
    return transform().eulerAngles();
}

void CameraRig::setRotation(Vector3 eulerDegrees) {
    transform().setEulerAngles(eulerDegrees);
}

Camera* CameraRig::drivenCamera() const {
    return camera ? camera.get() : Camera::main(engine());
}

void CameraRig::snap() {
    moveTowardsTarget(0, true);
    driveCamera();
    snapped_ = true;
}

void CameraRig::lateUpdate() {
    if (!snapped_) {
        snap();
        return;
    }
    moveTowardsTarget(time().deltaTime, damping <= 0);
    driveCamera();
}

// Exponential easing: the gap shrinks by the same fraction per second whatever the frame rate,
// and game time drives it, so a frozen game leaves the view where it is.
void CameraRig::moveTowardsTarget(float deltaTime, bool immediately) {
    if (!follow)
        return;
    const Vector3 goal = follow->transform().position() + followOffset;
    const float keep = immediately ? 0.0f : std::exp(-deltaTime / damping);
    transform().setPosition(goal + (transform().position() - goal) * keep);
}

void CameraRig::driveCamera() const {
    Camera* target = drivenCamera();
    if (!target)
        return;
    target->transform().setPosition(transform().position());
    target->transform().setEulerAngles(rotation());
    target->fieldOfView = fieldOfView;
    target->orthographicSize = orthographicSize;
}

} // namespace engine
