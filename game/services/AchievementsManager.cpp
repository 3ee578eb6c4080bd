/*
 * Turns each achievement hook into an entry in `unlocked` and a saved flag, both through unlock().
 * The name a hook passes must match an entry of all(), because the achievements panel looks the
 * flags up by those names. The full-health hook also keeps a running count in the save.
 */
#include "game/services/AchievementsManager.hpp"

#include "engine/core/Engine.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/services/LongLivedService.hpp"

namespace game {

engine::Handle<AchievementsManager> AchievementsManager::instance;

void AchievementsManager::awake() {
    keepFirstInstance(*this, instance);
}

void AchievementsManager::onDestroy() {
    // A destroyed duplicate comes through here too; the address check in forgetInstance keeps it
    // from clearing the first service's handle.
    forgetInstance(*this, instance);
}

const std::vector<AchievementsManager::Achievement>& AchievementsManager::all() {
    // Built on the first call and kept, so the returned reference stays valid. The names go into
    // the save keys: renaming one hides an unlock saved under the old name.
    static const std::vector<Achievement> list{
        {"tutorialComplete", "Learner officer", "Finish the guided first day."},
        {"level5Complete", "Day 5 done", "Win day 5."},
        {"level9Complete", "Day 9 done", "Win day 9."},
        {"level10Complete", "Day 10 done", "Win day 10."},
        {"WonWithFullHealth", "Not a scratch", "Win a day without losing any health."},
    };
    return list;
}

// Saved once: the hooks run again at every later win that meets them.
void AchievementsManager::unlock(const std::string& achievement) {
    // Repeats are kept: winning day 5 twice leaves two entries here but one saved flag.
    unlocked.push_back(achievement);
    SaveGame save(engine().persistentDataPath(), engine().log());
    const auto key = keys::achievementUnlocked(achievement);
    if (!save.load(key, false))
        save.save(key, true);
}

void AchievementsManager::Achievement_tutorialComplete() {
    log().info("IN Achievement_tutorialComplete");
    unlock("tutorialComplete");
    log().info("Tutorial Complete");
}

void AchievementsManager::Achievement_level5Complete() {
    unlock("level5Complete");
    log().info("lvl 5 Complete");
}

void AchievementsManager::Achievement_level9Complete() {
    unlock("level9Complete");
    log().info("lvl 9 Complete");
}

void AchievementsManager::Achievement_level10Complete() {
    unlock("level10Complete");
    log().info("lvl 10 Complete");
}

void AchievementsManager::Achievement_WonWithFullHealth() {
    SaveGame save(engine().persistentDataPath(), engine().log());
    save.add(keys::fullHealthWin, 1);
    unlock("WonWithFullHealth");
    log().info("lvl full health achievement");
}

void AchievementsManager::ShowAchievementsUI() {
    log().info("Achievements screen requested");
}

} // namespace game
