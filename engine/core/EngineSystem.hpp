#pragma once

#include "engine/core/FrameSlot.hpp"

namespace engine {

class Engine;

// A part of the engine that takes its turn at fixed points of the frame (input, physics, drawing,
// ...). Each kind of system names its place in the frame with a constant the engine reads when it
// is added:
//
//     static constexpr FrameSlot frameSlot = FrameSlot::Physics;
//
// and the systems run in the order of FrameSlot at every step below.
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

    FrameSlot slot() const { return slot_; }

private:
    friend class Engine;
    FrameSlot slot_ = FrameSlot::Services;
    unsigned long long added_ = 0; // keeps systems of one slot in the order they came
};

} // namespace engine
