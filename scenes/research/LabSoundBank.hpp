#pragma once

namespace engine {
class Engine;
}

namespace scenes::research {

// The lab's sound effects, made in code: a soft tap, a low refusal, a rising start, a chime when a
// research is done, a bright arpeggio for a right answer, a falling pair for a wrong one, coins and
// a page turning. Builds the scene's game::LabSounds.
void buildLabSounds(engine::Engine& engine);

} // namespace scenes::research
