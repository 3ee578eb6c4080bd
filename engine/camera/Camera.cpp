/*
 * Combines transform, lens and current screen size into a fresh CameraView on request, and finds
 * the scene's main camera.
 */
#include "engine/camera/Camera.hpp"

#include "engine/core/Engine.hpp"

namespace engine {

CameraView Camera::view() const {
    const CameraView::Lens lens{orthographic(), orthographicSize, fieldOfView, nearClip, farClip};
    const Screen& screen = engine().screen();
    return {transform().localToWorldMatrix(),
            lens,
            {static_cast<float>(screen.width), static_cast<float>(screen.height)}};
}

Camera* Camera::main(Engine& engine) {
    // Disabled cameras are skipped, so if no tagged camera is enabled the search falls through to
    // untagged ones.
    for (GameObject* object : engine.findGameObjectsWithTag(mainCameraTag))
        for (Camera* camera : object->getComponents<Camera>())
            if (camera->enabled())
                return camera;
    for (Camera* camera : engine.findObjectsOfType<Camera>())
        if (camera->enabled())
            return camera;
    return nullptr;
}

} // namespace engine
