#include "game/patrol/GameManager.hpp"

#include "engine/core/Engine.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/DayManager.hpp"
#include "game/patrol/GameOver.hpp"
#include "game/patrol/HealthBar.hpp"
#include "game/patrol/LevelProgressEvents.hpp"
#include "game/patrol/PatrolTags.hpp"
#include "game/patrol/ScoreManager.hpp"
#include "game/patrol/SoundManager.hpp"
#include "game/patrol/Timer.hpp"
#include "game/patrol/Vibrator.hpp"
#include "game/services/AchievementsManager.hpp"

namespace game {

namespace {

constexpr std::int64_t dayEndVibrationMs = 250;
const std::string playerCatch = std::string(tags::player) + " Collide"; // the car's own contact check

void addOne(SaveGame& save, const SaveKey<int>& counter) {
    save.add(counter, 1);
}

} // namespace

void GameManager::start() {
    won = lost = false;
    NPCCount = static_cast<int>(engine().findGameObjectsWithTag(tags::toCatch).size());
    ShowNPC();
    pendingFreeze_ = startRoutine(timeToZero());
}

// One frame late, so that everything that starts with the scene gets one frame of its own first.
engine::Routine GameManager::timeToZero() {
    co_await engine::NextFrame{};
    engine().setTimeScale(0);
}

void GameManager::StopTime() {
    stopRoutine(pendingFreeze_);
    pendingFreeze_ = startRoutine(timeToZero());
}

// A start or resume pressed while a freeze is still a frame away must win: were the freeze to
// land after it, the day would stay frozen with no control left to unfreeze it.
void GameManager::NormalTime() {
    stopRoutine(pendingFreeze_);
    pendingFreeze_ = {};
    engine().setTimeScale(1);
}

void GameManager::ShowNPC() {
    // Once the last violator is caught every icon goes, so the indicator never claims that one is
    // still free after the day is won.
    engine::GameObject* indicator = engine().findWithTag(tags::finish);
    if (!indicator)
        return;
    const auto& icons = indicator->transform().children();
    for (std::size_t i = 0; i < icons.size(); ++i)
        icons[i]->gameObject().setActive(static_cast<int>(i) < NPCCount);
}

void GameManager::OpenedCheckpoints() {
    if (LevelProgressEvents::instance)
        LevelProgressEvents::instance->AddProgress("c");
}

void GameManager::WinGame(const std::string& winType, bool forcedWin) {
    if (decided())
        return;
    SaveGame save(engine().persistentDataPath(), engine().log());

    NPCCount -= 1;
    addOne(save, keys::totalNPCKilled);
    if (ScoreManager::instance)
        ScoreManager::instance->CaughtNPC(winType == playerCatch ? ScoreManager::playerCollide : "");
    if (NPCCount >= 1 && !forcedWin) {
        ShowNPC();
        return;
    }

    won = true;
    if (SoundManager::instance)
        SoundManager::instance->PlayWinClip();
    addOne(save, keys::totalWin);
    ShowNPC();
    if (DayManager::instance) {
        DayManager::instance->SaveDayComplete();
        DayManager::instance->DayEndProgress(DayManager::DayEndDetail::win);
    }
    if (ScoreManager::instance)
        ScoreManager::instance->CalculateFinalScore();
    if (CompletedPanel)
        CompletedPanel->setActive(true);
    if (auto* timer = engine().findObjectOfType<Timer>())
        timer->TimeUp = true;
    log().info("Game Manager sending events");
    sendAchievements();
    Vibrator::Vibrate(engine(), dayEndVibrationMs);
}

void GameManager::sendAchievements() {
    auto* achievements = AchievementsManager::instance.get();
    if (!achievements)
        return;
    const int day = DayManager::instance ? DayManager::instance->currentDay : 0;
    const int furthest =
        SaveGame(engine().persistentDataPath(), engine().log()).load(keys::maxDayCompleted, 0);
    // A player's own day numbered 0 is not the guided tutorial.
    const bool campaign = !DayManager::instance || DayManager::instance->campaignDay;
    if (day == 0 && campaign)
        achievements->Achievement_tutorialComplete();
    if (furthest >= 5)
        achievements->Achievement_level5Complete();
    if (furthest >= 9)
        achievements->Achievement_level9Complete();
    if (furthest >= 10)
        achievements->Achievement_level10Complete();
    auto* health = engine().findObjectOfType<HealthBar>();
    if (day != 0 && health && health->currentHealth() >= 100)
        achievements->Achievement_WonWithFullHealth();
}

void GameManager::LostGame(const std::string& reason) {
    if (decided())
        return;
    lost = true;

    if (GameOverPanel)
        if (auto* panel = GameOverPanel->getComponent<GameOver>())
            panel->gameOver(reason);

    auto* timer = engine().findObjectOfType<Timer>();
    const int secondsLeft = timer ? static_cast<int>(timer->CurrentTime) : 0;
    if (DayManager::instance) {
        DayManager::instance->DayEndProgress(DayManager::DayEndDetail::loose);
        DayManager::instance->DayLost(
            NPCCount, ScoreManager::instance ? ScoreManager::instance->maxMultiplier : 1, secondsLeft);
    }
    SaveGame save(engine().persistentDataPath(), engine().log());
    addOne(save, secondsLeft <= 0 ? keys::totalLooseByTime : keys::totalLooseByDie);
    if (timer)
        timer->TimeUp = true;
    Vibrator::Vibrate(engine(), dayEndVibrationMs);
}

} // namespace game
