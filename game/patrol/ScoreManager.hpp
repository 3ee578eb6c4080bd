#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Prefab.hpp"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class Timer;

// Scoring of a patrol day: each catch feeds the catch count, the time bonus and the multiplier
// chain; the win turns them into experience points, a level, its coins and sanitizer awards, the
// day's best score, the day-complete event and the event score, and the day-complete panel counts
// it all up, showing each level's rewards as the bar passes it.
class ScoreManager : public engine::Script {
public:
    static engine::Handle<ScoreManager> instance;

    inline static const std::string playerCollide = "PlayerCollide"; // catch type of the car's own catches
    static constexpr float chainWindowSeconds = 5;
    static constexpr int displaySteps = 100;
    static constexpr float displayStepSeconds = 0.02f;

    // --- Tunable, with defaults ------------------------------------------------------------
    int baseCatchValue = 100;
    int timerMultiplier = 1;
    int scorePerHP = 10;

    // --- The day's score (code-set) -------------------------------------------------------
    int NPCCaught = 0;
    int timerBonus = 0; // of the last catch
    int bonus = 0;      // health bonus at the win
    int winScore = 0;
    int XPGenerated = 0;
    int TotalXP = 0;
    int currentLevel = 0; // loaded at start; only the display advances it
    int requiredXP = 0;
    int maxMultiplier = 1;
    int currentMultiplier = 1;
    float multiplierTimer = 0; // seconds left in the chain window

    engine::Handle<Timer> timer; // the day's countdown, found when the object is created

    // --- The day-complete panel, set by the scene -----------------------------------------
    engine::Prefab LevelRewardTemplate; // builds one reward item (carries a LevelBonus)
    engine::Handle<engine::GameObject> rewardsShowPanel;
    engine::Handle<engine::Text> winScoreText, timeText, bonusText, maxMultiplierText, XPText, nextLevelText,
        multiplierText;
    engine::Handle<engine::Image> XPAmountImage;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void CaughtNPC(const std::string& catchType);
    void CalculateFinalScore();
    void SetMaxMultiplier();

    // Experience levels count from 0.
    static int GetLevelMaxXP(int level);        // XP from reaching `level` to reaching the next one
    static int CalculateXPFromLevel(int level); // total XP needed to reach `level`
    static int CalculateLevelFromXP(int xp);    // level of a total
    static int levelInRange(int level);         // 0 to the level of the largest total

    void ShowScoring();
    void GetBonuses();
    void clearNextLevelShownRewards();

private:
    void awardSanitizer(int fromLevel, int toLevel);
    void payLevelCoins(int fromLevel, int toLevel);
    void recordBestScore(); // the day's score, under "day{day}BestScore" when it beats the last
    void sendDayComplete();
    void submitScores(int level);
    engine::Routine scoringDisplay();
    void addReward(int level, bool second, const std::string& extra, bool rewarded);
    void showNextLevelPreview();
    int remainingWholeSeconds() const;
    int dayNumber() const;
};

} // namespace game
