#include "game/services/AchievementsManager.hpp"

#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/services/LongLivedService.hpp"

namespace game {

engine::Handle<AchievementsManager> AchievementsManager::instance;

void AchievementsManager::awake() {
    keepFirstInstance(*this, instance);
}

void AchievementsManager::onDestroy() {
    forgetInstance(*this, instance);
}

void AchievementsManager::unlock(const std::string& achievement) {
    unlocked.push_back(achievement);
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
