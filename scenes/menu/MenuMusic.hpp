#pragma once

#include <memory>

namespace engine {
class AudioClip;
class Engine;
class GameObject;
} // namespace engine

namespace scenes {

// The menu's tune: a short, calm loop made in code.
std::shared_ptr<const engine::AudioClip> menuTheme();

// The game's one music player (BackgroundMusic with a looping source and DontDestroy). Every
// menu screen builds one; only the first plays, the others remove themselves.
engine::GameObject& buildBackgroundMusic(engine::Engine& engine);

} // namespace scenes
