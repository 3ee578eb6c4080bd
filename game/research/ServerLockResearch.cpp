/*
 * Applies a saved flag once, on awake, to a panel's visibility; an unset panel or a missing key
 * changes nothing.
 */
#include "game/research/ServerLockResearch.hpp"

#include "engine/core/Engine.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"

namespace game {

void ServerLockResearch::awake() {
    const SaveGame save(engine().persistentDataPath(), log());
    if (availablePanel && save.exists(keys::enableResearch))
        availablePanel->setActive(save.load(keys::enableResearch, false));
}

} // namespace game
