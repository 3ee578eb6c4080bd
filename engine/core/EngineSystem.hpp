#pragma once

namespace engine {

class Engine;

// A part of the engine that takes its turn at fixed points of the frame (input, physics, drawing,
// ...). Systems run in the order they were added to the engine.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Step 1: turn platform events into this frame's input.
    virtual void beginFrame(Engine&) {}
    // Step 3: the current scene is about to be replaced by a new one.
    virtual void sceneUnloading(Engine&) {}
    // Step 5: physics and contact callbacks.
    virtual void simulate(Engine&) {}
    // Step 7, after routines: animations and tweens.
    virtual void animate(Engine&) {}
    // Step 9: drawing.
    virtual void draw(Engine&) {}
    // Step 10: the frame is over.
    virtual void endFrame(Engine&) {}
};

} // namespace engine
