#pragma once

namespace engine {

// Where each system takes its turn within a step of the frame. At every step (beginFrame,
// simulate, animate, draw, endFrame, sceneUnloading) the systems run in the order of this list,
// whatever the order in which they were made: a system made on first use in the middle of a
// scene takes the same place as one made before the first frame. Systems of one slot run in the
// order they were added.
//
// The order is part of the frame's contract (the README's frame, pinned by the frame-order
// test): who feeds the input queue before Input drains it, Input before the UI routes the
// frame's events, path requests answered before the physics delivers contacts, animations
// before tweens.
enum class FrameSlot {
    Autoplay,      // plays on the player's behalf through the input queue
    ScriptedInput, // timed input from an automation script, through the same queue
    Input,         // turns the queue into this frame's input
    Ui,            // lays out canvases and routes this frame's input to controls
    Paths,         // answers the path requests made since the last frame
    Physics,       // keeps bodies on their transforms, delivers trigger contacts
    Animation,     // animators
    Tweens,        // tweens
    Audio,         // sounds
    Services,      // the device's services (analytics, vibration)
    Game,          // the game's own systems (indexes of its scene and the like)
    Drawing,       // the renderer
};

} // namespace engine
