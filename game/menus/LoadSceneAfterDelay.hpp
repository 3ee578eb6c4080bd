#pragma once

#include "engine/core/Component.hpp"

namespace game {

// Moves on to another scene by itself after `delay` game seconds, or sooner when LoadNow is
// called (a tap on a start screen). The first of the two wins; the scene is asked for once.
class LoadSceneAfterDelay : public engine::Script {
public:
    int sceneIndex = 1;
    float delay = 2.5f;

    void start() override;

    // Bound to a tap anywhere on the screen.
    void LoadNow();

private:
    bool asked_ = false;
};

} // namespace game
