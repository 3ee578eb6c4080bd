#pragma once

namespace engine {
class Engine;
}

namespace scenes {

// The start screen (build index 0): the game's badge and name over the city, which moves on to
// the menu (build index 1) by itself after a moment, or at once on a tap anywhere
// ("StartScreenButton"). The background music starts here.
void buildStartScreen(engine::Engine& engine);

} // namespace scenes
