#pragma once

namespace engine {
class Engine;
}

namespace scenes {

// The ring drawn round the control the keyboard or gamepad has selected (engine::FocusFrame), on
// a canvas of its own over the scene's panels and under the transition cover. Every scene with
// controls builds one.
void buildFocusRing(engine::Engine& engine);

} // namespace scenes
