#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace game {

// The menu's two Play Games buttons. With no online service behind the game, each opens a local
// panel in its place, over the main panel: the leaderboard button the player's best day scores,
// the achievements button which achievements are unlocked and which are still to get. Each still
// tells the long-lived service, if alive, that its screen was asked for.
class PlayGamesUI : public engine::Script {
public:
    engine::Handle<engine::GameObject> mainPanel;         // hidden while a panel shows
    engine::Handle<engine::GameObject> leaderboardPanel;  // the best day scores
    engine::Handle<engine::GameObject> achievementsPanel; // unlocked and still to get

    void ShowAchievementsUI();
    void ShowLeaderBoardUI();
    // Bound to each panel's way back: the main panel again.
    void ClosePanels();

private:
    void open(const engine::Handle<engine::GameObject>& panel);
};

} // namespace game
