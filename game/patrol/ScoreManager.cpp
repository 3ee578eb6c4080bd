#include "game/patrol/ScoreManager.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/Saturating.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/DayEndEvent.hpp"
#include "game/patrol/DayManager.hpp"
#include "game/patrol/HealthBar.hpp"
#include "game/patrol/LevelBonus.hpp"
#include "game/patrol/LevelProgressEvents.hpp"
#include "game/patrol/TextNotifier.hpp"
#include "game/patrol/Timer.hpp"
#include "game/services/LeaderboardsManager.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

namespace game {

engine::Handle<ScoreManager> ScoreManager::instance;

namespace {

void show(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label)
        label->setText(text);
}

std::string xpText(double amount) {
    return fmt::format("{} XP", static_cast<int>(amount));
}

// Bottles are paid at levels 1, 2, 3 of every five.
bool paysSanitizer(int level) {
    const int step = level % 5;
    return step >= 1 && step <= 3;
}

// Coins are shown a second time at levels ending in 0, 4 or 9.
bool showsSecondCoins(int level) {
    const int step = level % 10;
    return step == 0 || step == 4 || step == 9;
}

} // namespace

void ScoreManager::awake() {
    instance = this;
    timer = engine().findObjectOfType<Timer>();
}

void ScoreManager::onDestroy() {
    if (instance.get() == this)
        instance.reset();
}

void ScoreManager::start() {
    if (!timer)
        timer = engine().findObjectOfType<Timer>();
    SaveGame save(engine().persistentDataPath(), engine().log());
    TotalXP = save.load(keys::xp, 0);
    currentLevel = levelInRange(save.load(keys::currentLevel, 0));
    requiredXP = std::clamp(save.load(keys::requiredXP, GetLevelMaxXP(currentLevel)), 0, GetLevelMaxXP(currentLevel));
}

void ScoreManager::update() {
    multiplierTimer -= time().deltaTime;
}

// --- Experience levels ----------------------------------------------------------------------

// A level read from a save may hold anything a hand or a fault left there: from 0 to the level of
// the largest total, so that no formula below overflows and no loop over levels runs for ever.
int ScoreManager::levelInRange(int level) {
    static const int highest = CalculateLevelFromXP(std::numeric_limits<int>::max());
    return std::clamp(level, 0, highest);
}

int ScoreManager::GetLevelMaxXP(int level) {
    return levelInRange(level) * 100 + 1000;
}

// The level after the highest still has a total: the largest int.
int ScoreManager::CalculateXPFromLevel(int level) {
    const std::int64_t l = std::clamp(level, 0, levelInRange(level) + 1);
    return static_cast<int>(std::min<std::int64_t>((l * 50 + 950) * l, std::numeric_limits<int>::max()));
}

// The inverse of CalculateXPFromLevel. The root is taken in single precision, as the levels stored
// in players' saves were computed that way; the product is formed in 64 bits so that no total can
// overflow it, and a negative total (a hand-edited save) counts as none.
int ScoreManager::CalculateLevelFromXP(int xp) {
    const std::int64_t square = static_cast<std::int64_t>(std::max(xp, 0)) * 200 + 902500;
    const float root = std::sqrt(static_cast<float>(square));
    return static_cast<int>(root - 950) / 100;
}

// --- Catches --------------------------------------------------------------------------------

int ScoreManager::remainingWholeSeconds() const {
    return timer ? static_cast<int>(timer->CurrentTime) : 0;
}

void ScoreManager::CaughtNPC(const std::string& catchType) {
    NPCCaught += 1;
    timerBonus = remainingWholeSeconds() * 15 * timerMultiplier;

    if (catchType == playerCollide) {
        // The car's own catches are worth no chain, but they don't break the window either.
        currentMultiplier = 1;
    } else {
        if (multiplierTimer >= 0) {
            currentMultiplier += 1;
            maxMultiplier = std::max(maxMultiplier, currentMultiplier);
        } else {
            currentMultiplier = 1;
        }
        multiplierTimer = chainWindowSeconds;
    }
    show(multiplierText,
         fmt::format("<B><size=90><color=green>x{}</B></size></color> Score", currentMultiplier));
}

// --- The win --------------------------------------------------------------------------------

void ScoreManager::SetMaxMultiplier() {
    show(maxMultiplierText, fmt::format("X{}", maxMultiplier));
}

void ScoreManager::CalculateFinalScore() {
    SetMaxMultiplier();

    auto* health = engine().findObjectOfType<HealthBar>();
    bonus = (health ? health->currentHealth() : 0) * scorePerHP;
    winScore = baseCatchValue * NPCCaught * maxMultiplier;
    XPGenerated = winScore + bonus + timerBonus;

    SaveGame save(engine().persistentDataPath(), engine().log());
    const int levelBefore = levelInRange(save.load(keys::currentLevel, 0));
    TotalXP = saturatingAdd(TotalXP, XPGenerated);
    save.save(keys::xp, TotalXP);
    const int level = CalculateLevelFromXP(TotalXP);
    save.save(keys::currentLevel, level);
    save.save(keys::requiredXP, CalculateXPFromLevel(level + 1) - TotalXP);

    awardSanitizer(levelBefore, level);
    payLevelCoins(levelBefore, level);
    recordBestScore();
    sendDayComplete();
    submitScores(level);
    ShowScoring();
}

// Every level from the stored one up to the new one pays its bottle, the stored level included: a
// win at level 1, 2 or 3 (of every five) pays one even when no new level is reached.
void ScoreManager::awardSanitizer(int fromLevel, int toLevel) {
    SaveGame save(engine().persistentDataPath(), engine().log());
    for (int level = fromLevel; level <= toLevel; ++level)
        if (paysSanitizer(level))
            save.add(keys::availableSanitizer, 1);
}

// Paid here, with the level they come with, rather than as the count-up passes each level: a
// player who leaves the panel before the bar gets there must not lose them.
void ScoreManager::payLevelCoins(int fromLevel, int toLevel) {
    SaveGame save(engine().persistentDataPath(), engine().log());
    for (int level = fromLevel + 1; level <= toLevel; ++level)
        LevelBonus::payCoins(save, level);
}

// The menu's best scores are the campaign's: a player's own day may carry any number, even that
// of a shipped day, and must not stand in for it.
void ScoreManager::recordBestScore() {
    if (DayManager::instance && !DayManager::instance->campaignDay)
        return;
    SaveGame save(engine().persistentDataPath(), engine().log());
    const auto best = keys::dayBestScore(dayNumber());
    if (XPGenerated > save.load(best, 0))
        save.save(best, XPGenerated);
}

int ScoreManager::dayNumber() const {
    return DayManager::instance ? DayManager::instance->currentDay : 0;
}

void ScoreManager::sendDayComplete() {
    SaveGame save(engine().persistentDataPath(), engine().log());
    const auto* trace = LevelProgressEvents::instance.get();
    const engine::AnalyticsParameters parameters{
        {"DayProgression", save.load(keys::levelProgress(dayNumber()), std::string())},
        {"Events", trace ? trace->progress : std::string()},
        {"Distance", trace ? trace->distTravProgress : std::string()},
        {"XPTotal", TotalXP},
        {"XPGenerated", XPGenerated},
        {"NPCCaught", NPCCaught},
        {"MaxMultiplier", maxMultiplier},
        {"TimerBonus", timerBonus},
        {"Bonus", bonus},
        {"SanitizerUsedRemain", DayEndEvent::sanitizerUsedRemain(save)},
    };
    DayEndEvent::send(engine(), fmt::format("Level{}Complete", dayNumber()), parameters, /*logResult=*/false);
}

// The leaderboards and the special event's score. The event score is the player's own and is
// saved first: a missing or failing leaderboard service costs a submission, never the points.
void ScoreManager::submitScores(int level) {
    SaveGame save(engine().persistentDataPath(), engine().log());
    const std::string history = save.load(keys::levelProgress(dayNumber()));
    const auto wins = std::count(history.begin(), history.end(), 'T');
    const float share = wins < 2 ? 1.0f : 0.2f; // replays of a won day count a fifth

    bool submitted = true;
    auto submit = [&](auto&& call) {
        try {
            if (auto* boards = LeaderboardsManager::instance.get())
                call(*boards);
            else
                submitted = false;
        } catch (const std::exception&) {
            submitted = false;
        }
    };
    submit([&](LeaderboardsManager& boards) { boards.SubmitScoreToLeaderBoard_PlayerXP(TotalXP); });
    submit([&](LeaderboardsManager& boards) { boards.SubmitScoreToLeaderBoard_LevelReached(level); });

    if (save.load(keys::ziq2020Enrolled)) {
        const int points = static_cast<int>(share * static_cast<float>(XPGenerated));
        save.add(keys::ziq2020Score, points);
        log().info("Leaderboards Updated with score: {}", points);
        submit([](LeaderboardsManager& boards) { boards.SubmitScoreToLeaderBoard_ZIQCompete2020(); });
        if (TextNotifier::instance)
            TextNotifier::instance->Notify(fmt::format("ZIQ Leaderboard +{}", points));
        else
            submitted = false;
    }
    if (!submitted)
        log().info("Submission to leaderboards failed");
}

// --- The count-up on the day-complete panel -------------------------------------------------

void ScoreManager::ShowScoring() {
    startRoutine(scoringDisplay());
}

// About two seconds of count-up: 100 steps, each showing the next hundredth of every amount. The
// shares are worked out from the totals at each step rather than added up, so the last step lands
// exactly on them: a win that ends right on a level boundary reaches that level (and shows its
// rewards), and the bar ends on the XP that was saved.
engine::Routine ScoreManager::scoringDisplay() {
    co_await engine::NextFrame{};

    struct Amount {
        engine::Handle<engine::Text>& label;
        int total;
    };
    const Amount amounts[] = {{timeText, timerBonus}, {bonusText, bonus}, {winScoreText, winScore}};
    const int heldInLevel = currentLevel * 100 - requiredXP + 1000; // what the player had inside the level
    int passedLevels = 0;                                           // XP spans of the levels gone through

    co_await engine::WaitForSeconds{displayStepSeconds};
    for (int step = 1;; ++step) {
        // Integer times step, then one division: exact whenever the result is a whole number.
        auto portion = [step](int total) { return static_cast<double>(total) * step / displaySteps; };
        for (const Amount& amount : amounts)
            show(amount.label, xpText(portion(amount.total)));

        double inLevel = heldInLevel + portion(XPGenerated) - passedLevels;
        int levelMax = GetLevelMaxXP(currentLevel);
        show(XPText, fmt::format("{}/{} XP", static_cast<int>(inLevel), levelMax));
        showNextLevelPreview();

        if (static_cast<int>(inLevel) >= levelMax) { // at most one level a step
            passedLevels += levelMax;
            inLevel -= levelMax;
            currentLevel += 1;
            clearNextLevelShownRewards();
            GetBonuses();
            levelMax = GetLevelMaxXP(currentLevel);
            show(nextLevelText, fmt::format("Level {}+", currentLevel));
            show(XPText, fmt::format("{}/{} XP", static_cast<int>(inLevel), levelMax));
        }
        if (XPAmountImage)
            XPAmountImage->setFillAmount(static_cast<float>(inLevel / levelMax));

        if (step >= displaySteps)
            co_return;
        co_await engine::WaitForSeconds{displayStepSeconds};
    }
}

// What the next level will pay, rebuilt at every step of the count-up: its own coins, and its
// bottle only when it pays one.
void ScoreManager::showNextLevelPreview() {
    clearNextLevelShownRewards();
    const int next = currentLevel + 1;
    addReward(next, true, "", false);
    if (next <= 20)
        addReward(next, true, "dna", false);
    if (paysSanitizer(next))
        addReward(next, true, "sanitizer", false);
    show(nextLevelText, fmt::format("Level {}+", currentLevel));
}

// The rewards of the level just reached, as the bar passes it. They were paid with the final
// score (coins and bottle alike); this shows what was paid.
void ScoreManager::GetBonuses() {
    addReward(currentLevel, true, "", false);
    if (showsSecondCoins(currentLevel))
        addReward(currentLevel, false, "", false);
    if (paysSanitizer(currentLevel))
        addReward(currentLevel, true, "sanitizer", false);
}

void ScoreManager::addReward(int level, bool second, const std::string& extra, bool rewarded) {
    if (!LevelRewardTemplate || !rewardsShowPanel)
        return;
    engine::GameObject& item = engine().instantiate(LevelRewardTemplate);
    item.transform().setParent(&rewardsShowPanel->transform(), false);
    if (auto* reward = item.getComponent<LevelBonus>())
        reward->UpdateBonuses(level, second, extra, rewarded);
}

void ScoreManager::clearNextLevelShownRewards() {
    if (!rewardsShowPanel)
        return;
    // Destroying detaches at once, so take a copy of the list first.
    const auto items = rewardsShowPanel->transform().children();
    for (engine::Transform* item : items)
        engine().destroy(item->gameObject());
}

} // namespace game
