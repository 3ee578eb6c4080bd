#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string>
#include <vector>

namespace game {

// The achievement service: created once, it lives for the rest of the run. There is no online
// service behind it yet, so each unlock is logged and kept in `unlocked`, in call order, which is
// exactly what a real service would be sent.
class AchievementsManager : public engine::Script {
public:
    static engine::Handle<AchievementsManager> instance;

    bool initLeaderBoardsValueUpdated = false; // kept for the scenes that set it; nothing reads it
    std::vector<std::string> unlocked;         // achievements sent, oldest first

    void awake() override;
    void onDestroy() override;

    void Achievement_tutorialComplete();
    void Achievement_level5Complete();
    void Achievement_level9Complete();
    void Achievement_level10Complete();
    // Counts the day in "fullHealthWin".
    void Achievement_WonWithFullHealth();
    void Achievement_win1fullHealth() {}
    void Achievement_win5fullHealth() {}
    void Achievement_win10fullHealth() {}
    void ShowAchievementsUI();

private:
    void unlock(const std::string& achievement);
};

} // namespace game
