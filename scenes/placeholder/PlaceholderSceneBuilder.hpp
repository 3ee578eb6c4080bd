#pragma once

#include <string>

namespace engine {
class Engine;
} // namespace engine

namespace scenes {

// A quiet scene for a place in the build list whose content is still to come (the tutorial, the
// research lab, the arena): a short message and a button back to the menu, so a player who lands
// there is never stuck.
void buildPlaceholderScene(engine::Engine& engine, const std::string& title, const std::string& message);

} // namespace scenes
