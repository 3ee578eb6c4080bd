/*
 * Leads both the timer and the tap into LoadNow, where `asked_` lets only the first of them
 * request the scene.
 */
#include "game/menus/LoadSceneAfterDelay.hpp"

#include "engine/core/Engine.hpp"
#include "game/menus/sceneManager.hpp"

namespace game {

void LoadSceneAfterDelay::start() {
    invoke([this] { LoadNow(); }, delay);
}

void LoadSceneAfterDelay::LoadNow() {
    if (asked_)
        return;
    asked_ = true;
    // Without a scene manager the engine is asked directly.
    if (auto* scenes = engine().findObjectOfType<sceneManager>())
        scenes->LoadScene(sceneIndex);
    else
        engine().loadScene(sceneIndex);
}

} // namespace game
