#pragma once

#include "scenes/arena/ArenaRun.hpp"

namespace engine {
class Engine;
class GameObject;
class Transform;
} // namespace engine

namespace scenes {

// The arena's panels, each over a dimmed screen and built hidden: the revive question, the
// game over with the final score, and the pause.
class ArenaPanelsBuilder {
public:
    ArenaPanelsBuilder(engine::Engine& engine, ArenaRun& run) : engine_(engine), run_(run) {}

    void build();

private:
    void buildRevivePanel(engine::Transform& canvas);
    void buildGameOverPanel(engine::Transform& canvas);
    void buildPausePanel(engine::Transform& canvas);
    // The way back to the menu, on the game-over and pause cards.
    void buildMenuButton(engine::GameObject& card);

    engine::Engine& engine_;
    ArenaRun& run_;
};

} // namespace scenes
