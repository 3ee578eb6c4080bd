/*
 * Walks the achievement list once on enable and looks each name up in the save under the same key
 * that AchievementsManager::unlock writes, then fills the status texts by index and the summary
 * from the running count.
 */
#include "game/services/AchievementsBoard.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/services/AchievementsManager.hpp"

#include <fmt/format.h>

namespace game {

void AchievementsBoard::onEnable() {
    const SaveGame save(engine().persistentDataPath(), log());
    const auto& achievements = AchievementsManager::all();
    int got = 0;
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        const auto key = keys::achievementUnlocked(achievements[i].name);
        const bool unlocked = save.exists(key) && save.load(key, false);
        got += unlocked ? 1 : 0;
        // The count is taken before this check, so a short `statuses` or an empty handle loses a
        // row on screen but leaves the summary's number unchanged.
        if (i < statuses.size() && statuses[i]) {
            statuses[i]->setText(unlocked ? unlockedText : toGetText);
            statuses[i]->setColor(unlocked ? unlockedColor : toGetColor);
        }
    }
    if (summary)
        summary->setText(fmt::format("{} of {} unlocked", got, achievements.size()));
}

} // namespace game
