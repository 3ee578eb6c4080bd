/*
 * Swaps the main panel for a local one and back by switching objects on and off. Both buttons
 * notify their service if it is alive, then go through open(); ClosePanels undoes either.
 */
#include "game/services/PlayGamesUI.hpp"

#include "game/services/AchievementsManager.hpp"
#include "game/services/LeaderboardsManager.hpp"

namespace game {

void PlayGamesUI::ShowAchievementsUI() {
    if (AchievementsManager::instance)
        AchievementsManager::instance->ShowAchievementsUI();
    open(achievementsPanel);
}

void PlayGamesUI::ShowLeaderBoardUI() {
    if (LeaderboardsManager::instance)
        LeaderboardsManager::instance->ShowLeaderBoardUI();
    open(leaderboardPanel);
}

void PlayGamesUI::ClosePanels() {
    for (const auto* panel : {&leaderboardPanel, &achievementsPanel})
        if (*panel)
            (*panel)->setActive(false);
    if (mainPanel)
        mainPanel->setActive(true);
}

void PlayGamesUI::open(const engine::Handle<engine::GameObject>& panel) {
    // Leaving before the main panel is hidden keeps the menu on screen when no panel is assigned.
    if (!panel)
        return;
    if (mainPanel)
        mainPanel->setActive(false);
    panel->setActive(true);
}

} // namespace game
