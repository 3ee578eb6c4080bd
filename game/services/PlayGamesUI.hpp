#pragma once

#include "engine/core/Component.hpp"

namespace game {

// The menu's buttons for the Play Games screens; they forward to the long-lived services, if alive.
class PlayGamesUI : public engine::Script {
public:
    void ShowAchievementsUI();
    void ShowLeaderBoardUI();
};

} // namespace game
