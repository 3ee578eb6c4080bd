#pragma once

namespace engine {
class Engine;
}

namespace game {
class SoundManager;
}

namespace scenes {

// The day's two sound effects, made in code: a low buzz when the officer is hurt and a rising
// fanfare at a win. Neither plays on its own; the SoundManager plays them.
game::SoundManager& buildDaySounds(engine::Engine& engine);

} // namespace scenes
