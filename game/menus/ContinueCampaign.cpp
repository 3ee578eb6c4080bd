/*
 * Loads the scene that follows the player's progress, or opens the level select with a message
 * when that scene's index lies outside the range of days.
 */
#include "game/menus/ContinueCampaign.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/ActivateObjects.hpp"
#include "game/menus/sceneManager.hpp"

namespace game {

void ContinueCampaign::Continue() {
    auto* scenes = engine().findObjectOfType<sceneManager>();
    if (!scenes)
        return;
    const int next = scenes->continueSceneIndex();
    // With the default range, a saved index of 14 makes next 15, which falls through to the level
    // select.
    if (next >= firstDayIndex && next <= lastDayIndex) {
        scenes->ContinueScene();
        return;
    }
    if (levelSelectLine)
        levelSelectLine->setText(allClearedText);
    if (levelSelect)
        levelSelect->activateObjects();
}

} // namespace game
