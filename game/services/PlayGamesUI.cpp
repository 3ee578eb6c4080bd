#include "game/services/PlayGamesUI.hpp"

#include "game/services/AchievementsManager.hpp"
#include "game/services/LeaderboardsManager.hpp"

namespace game {

void PlayGamesUI::ShowAchievementsUI() {
    if (AchievementsManager::instance)
        AchievementsManager::instance->ShowAchievementsUI();
}

void PlayGamesUI::ShowLeaderBoardUI() {
    if (LeaderboardsManager::instance)
        LeaderboardsManager::instance->ShowLeaderBoardUI();
}

} // namespace game
