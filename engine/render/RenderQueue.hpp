#pragma once

#include "engine/render/RenderFrame.hpp"

namespace engine {

class Camera;
class Engine;

// Gathers the world's drawing for one frame: every visible sprite of an active object, sorted
// back to front (sorting layer, then order in layer, then creation order), with its corners
// placed by its object's transform and projected through the camera; sprites wholly out of view
// are left out. Lights come along in creation order.
class RenderQueue {
public:
    // Through the scene's main camera.
    static RenderFrame collect(Engine& engine);
    static RenderFrame collect(Engine& engine, const Camera& camera);
};

} // namespace engine
