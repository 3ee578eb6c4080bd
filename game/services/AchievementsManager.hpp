#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string>
#include <vector>

namespace game {

// The achievement service: created once, it lives for the rest of the run. There is no online
// service behind it yet, so each unlock is logged and kept in `unlocked`, in call order, which is
// exactly what a real service would be sent; and it is saved under "achievement{Name}", so the
// menu's achievements panel can show what the player has and what is still to get.
class AchievementsManager : public engine::Script {
public:
    // One achievement the game can unlock, as the player reads it.
    struct Achievement {
        std::string name; // as unlocked and saved
        std::string title;
        std::string howTo;
    };
    // Every achievement that a hook below can unlock, in the order the panel lists them.
    static const std::vector<Achievement>& all();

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
