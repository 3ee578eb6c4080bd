#include "game/menus/LockdownLocksManager.hpp"

#include "engine/core/Engine.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/menus/LevelSelectButton.hpp"

#include <algorithm>

namespace game {

int LockdownLocksManager::unlockedCount(const SaveGame& save) {
    int unlocked = save.load(keys::maxDayCompleted, 0) + 1;
    if (save.load(keys::ziq2020Enrolled, false))
        unlocked = std::min(unlocked, save.load(keys::ziq2020MaxRemoteLevel, 0));
    return unlocked;
}

void LockdownLocksManager::start() {
    maxDayCompleted = unlockedCount(SaveGame(engine().persistentDataPath(), log()));
    log().info("max day completed {}", maxDayCompleted);
    showLocks();
}

// The count stays in maxDayCompleted (rather than being used up while the buttons are set), so
// calling this again from a binding gives the same locks.
void LockdownLocksManager::showLocks() {
    const SaveGame save(engine().persistentDataPath(), log());
    for (std::size_t i = 0; i < levelSelectButtons.size(); ++i) {
        LevelSelectButton* button = levelSelectButtons[i].get();
        if (!button)
            continue;
        const int position = static_cast<int>(i);
        if (position < maxDayCompleted)
            button->unlockScene();
        else if (position < save.load(keys::ziq2020MaxRemoteLevel, 0))
            button->UnlockSceneRemote();
        else
            button->LockScene();
    }
}

} // namespace game
