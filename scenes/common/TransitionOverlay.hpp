#pragma once

namespace engine {
class Animator;
class Engine;
} // namespace engine

namespace scenes {

// The full-screen cover a sceneManager plays before it changes scenes: it fades in on the trigger
// "Start" (well within the manager's one-second wait) and, when a scene starts, fades out to show
// it; the trigger "Lift" fades it out again when the load was refused. It plays in real time, so
// it also covers leaving a scene that froze time, and it takes the taps while it covers, so
// nothing is pressed twice on the way out.
//
// The object is built inactive; the scene's sceneManager switches it on when the scene starts.
// Set the returned animator as the manager's `sceneTransitionAnim`.
engine::Animator& buildTransitionOverlay(engine::Engine& engine);

} // namespace scenes
