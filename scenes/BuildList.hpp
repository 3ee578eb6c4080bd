#pragma once

#include "scenes/level/LevelFile.hpp"

namespace engine {
class Engine;
} // namespace engine

namespace scenes {

// The game's scenes by build index: 0 the start screen, 1 the menu, 2 the tutorial's place,
// 3 to 14 patrol days 1 to 12, then the research lab's place and the arena last.
struct BuildList {
    static constexpr int researchLab = 15;
    static constexpr int arena = 16;
};

void registerBuildList(engine::Engine& engine);

// Adds a scene for a player's own day after the build list and loads it.
void playLevel(engine::Engine& engine, LevelFile level);

} // namespace scenes
