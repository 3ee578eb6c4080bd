#pragma once

namespace engine {
class AudioSource;
class Engine;
class GameObject;
} // namespace engine

namespace game {
class SoundManager;
}

// The arena's sounds, made in code: a bright blip for a dark tile, a buzz for a miss, a falling
// phrase at the game over, a click for every control, and a rising or falling pair of notes for
// a right or wrong answer (the revive question and the quiz).
namespace scenes::arena {

// The run's sound manager, with the tile, game-over and control cues.
game::SoundManager& buildArenaSounds(engine::Engine& engine);

// Sources on `object` that play once when asked.
engine::AudioSource& rightAnswerSound(engine::GameObject& object);
engine::AudioSource& wrongAnswerSound(engine::GameObject& object);
engine::AudioSource& controlSound(engine::GameObject& object);

} // namespace scenes::arena
