#include "game/services/LeaderboardsManager.hpp"

#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/services/LongLivedService.hpp"

namespace game {

engine::Handle<LeaderboardsManager> LeaderboardsManager::instance;

void LeaderboardsManager::awake() {
    keepFirstInstance(*this, instance);
}

void LeaderboardsManager::onDestroy() {
    forgetInstance(*this, instance);
}

// The saved level is what the service would be told when it connects. It is read once: the level
// only changes at a win, and the win submits it itself.
void LeaderboardsManager::update() {
    if (initLeaderBoardsValueUpdated)
        return;
    SaveGame save(engine().persistentDataPath(), engine().log());
    if (save.exists(keys::currentLevel))
        levelReached = save.load(keys::currentLevel);
    initLeaderBoardsValueUpdated = true;
}

void LeaderboardsManager::submit(const std::string& board, int score) {
    submissions.push_back({board, score});
    log().info("Leaderboard {} submitted: {}", board, score);
}

void LeaderboardsManager::SubmitScoreToLeaderBoard_PlayerXP(int xp) {
    submit("PlayerXP", xp);
}

void LeaderboardsManager::SubmitScoreToLeaderBoard_LevelReached(int highestLevel) {
    submit("LevelReached", highestLevel);
}

// The event board takes the player's whole event score, as saved just before.
void LeaderboardsManager::SubmitScoreToLeaderBoard_ZIQCompete2020() {
    SaveGame save(engine().persistentDataPath(), engine().log());
    submit("ZIQCompete2020", save.load(keys::ziq2020Score));
}

void LeaderboardsManager::ShowLeaderBoardUI() {
    log().info("Leaderboard screen requested");
}

} // namespace game
