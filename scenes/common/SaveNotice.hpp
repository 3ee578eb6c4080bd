#pragma once

namespace engine {
class Engine;
} // namespace engine

namespace scenes {

// The saved-state store's guard (game::SaveGuard) with its notice: a red banner at the top of the
// screen, over everything and never in the way of a tap, that tells the player once when progress
// cannot be saved. The guard outlives scene loads; it is made only while none is alive, so every
// builder calls this, as every scene can be the first one opened.
void buildSaveNotice(engine::Engine& engine);

} // namespace scenes
