/*
 * Builds a patrol day from plain engine objects and the game's rule components, so that tests can
 * drive it with reported catches and passing frames. buildDay creates and wires the objects in one
 * scene and fills the member pointers; startDay also runs the frames in which the day freezes
 * itself, then releases time. From there catchOne and setHealth feed events in, while small query
 * methods read back the save, the analytics, the vibrations and the sounds played. A new build
 * overwrites the pointers, so they describe the latest day.
 */
#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/headless/RecordingAudioBackend.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/DayManager.hpp"
#include "game/patrol/GameManager.hpp"
#include "game/patrol/GameOver.hpp"
#include "game/patrol/HealthBar.hpp"
#include "game/patrol/LevelBonus.hpp"
#include "game/patrol/LevelProgressEvents.hpp"
#include "game/patrol/PatrolFixture.hpp"
#include "game/patrol/ScoreManager.hpp"
#include "game/patrol/SoundManager.hpp"
#include "game/patrol/Timer.hpp"
#include "game/services/AchievementsManager.hpp"
#include "game/services/LeaderboardsManager.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace patroltest {

// What a test day is made of.
struct DaySetup {
    // Tests that use the default day spell the 4 out in "Level4Complete", levelProgress(4) and
    // dayBestScore(4), so changing it here breaks them. Designated initialisers must follow the
    // order of these members, as in {.violators = 1, .startTime = 14.5f}.
    int number = 4;
    int violators = 3;
    float startTime = 90;
    game::Timer::GameType type = game::Timer::GameType::CatchPeople;
    // In seconds left on the clock; copied to the timer's flickerImageTime.
    int flickerBelow = 10;
    // Independent of violators: the default day has five icons for three violators.
    int indicatorIcons = 5;
};

// The rules of a patrol day without its world: the referee, the day's records, the countdown, the
// scoring with its panel, the trace, a health bar, the panels, the violators-left indicator, and
// plain objects standing in for the car and the violators. Catches are reported to the referee
// as the contact checks would.
class RulesFixture : public PatrolFixture {
protected:
    using Day = DaySetup;

    // Builds the day, lets it start and freeze, then lets time run as the start control would.
    void startDay(const Day& day = {}) {
        // The two frames between building and NormalTime let the components start and the day
        // freeze. Releasing time before them would come too early, as the freeze would follow it.
        buildDay(day);
        frames(2);
        referee->NormalTime();
    }

    // Called directly by tests that look at the day before its first frame, or that set more
    // fields before the components start. Time then stays frozen until the test calls
    // referee->NormalTime().
    void buildDay(const Day& day) {
        scene([&] {
            auto& refereeObject = engine.createObject("Referee");
            days = &refereeObject.addComponent<game::DayManager>();
            days->currentDay = day.number;
            referee = &refereeObject.addComponent<game::GameManager>();
            score = &refereeObject.addComponent<game::ScoreManager>();
            trace = &refereeObject.addComponent<game::LevelProgressEvents>();
            auto& sounds = refereeObject.addComponent<game::SoundManager>();
            // Both sources sit on the referee's object, and their clip names "win" and "damage"
            // are what played() searches for.
            sounds.WinClip = &soundSource(refereeObject, "win");
            sounds.DamageTakenClip = &soundSource(refereeObject, "damage");

            auto& countdown = engine.createObject("Countdown");
            timer = &countdown.addComponent<game::Timer>();
            timer->gameManager = referee;
            timer->gameType = day.type;
            timer->StartTime = day.startTime;
            timer->flickerImageTime = day.flickerBelow;
            timerText =
                &engine.createObject("TimerText", &countdown.transform()).addComponent<engine::Text>();
            clock = &engine.createObject("Clock", &countdown.transform()).addComponent<engine::Image>();
            startLabel =
                &engine.createObject("StartLabel", &countdown.transform()).addComponent<engine::Text>();
            timer->timerText = timerText;
            timer->imageToControl = clock;
            timer->timerTextsInit = {startLabel};

            auto& healthObject = engine.createObject("HealthBar");
            auto& slider = healthObject.addComponent<engine::Slider>();
            // Gives the slider the range 0 to 100, the scale on which setHealth values are meant
            // to lie.
            slider.setRange(0, 100);
            health = &healthObject.addComponent<game::HealthBar>();
            health->slider = &slider;

            car = &engine.createObject("Car");
            car->setTag("Player");
            trace->player = car;
            // catchOne finds its next victim by this tag, so the number of objects made here is
            // the number of catches that still remove someone.
            for (int i = 0; i < day.violators; ++i)
                engine.createObject("Violator" + std::to_string(i)).setTag("ToCatch");

            indicator = &engine.createObject("ViolatorsLeft");
            indicator->setTag("Finish");
            // The icons are direct children of the indicator, which is where activeIcons looks for
            // them.
            for (int i = 0; i < day.indicatorIcons; ++i)
                engine.createObject("Icon" + std::to_string(i), &indicator->transform());

            // Must follow the creation of the referee and the score manager, because buildPanels
            // writes to fields of both.
            buildPanels();
            engine.createObject("Achievements").addComponent<game::AchievementsManager>();
            engine.createObject("Leaderboards").addComponent<game::LeaderboardsManager>();
        });
        // The services of an earlier day live on; this day's copies are gone.
        achievements = game::AchievementsManager::instance.get();
        boards = game::LeaderboardsManager::instance.get();
    }

    // Play on awake is turned off so that merely building the day records no plays; what played()
    // counts was started by the rules.
    static engine::AudioSource& soundSource(engine::GameObject& object, const char* clip) {
        auto& source = object.addComponent<engine::AudioSource>(engine::AudioClip::tone(clip, 440, 0.2f));
        source.setPlayOnAwake(false);
        return source;
    }
    std::size_t played(const char* clip) {
        return engine::AudioSystem::of(engine).recorder()->plays(clip).size();
    }

    // Wires the won and lost panels. Both end up inactive before the scene's first frame, so a
    // panel that is active later was opened by the rules.
    void buildPanels() {
        completedPanel = &engine.createObject("CompletedPanel");
        completedPanel->setActive(false);
        referee->CompletedPanel = completedPanel;
        auto label = [&](const char* name) {
            return &engine.createObject(name, &completedPanel->transform()).addComponent<engine::Text>();
        };
        score->winScoreText = label("WinScore");
        score->timeText = label("TimeBonus");
        score->bonusText = label("HealthBonus");
        score->maxMultiplierText = label("MaxMultiplier");
        score->XPText = label("XP");
        score->nextLevelText = label("NextLevel");
        score->multiplierText = label("Multiplier");
        score->XPAmountImage =
            &engine.createObject("XPBar", &completedPanel->transform()).addComponent<engine::Image>();
        rewards = &engine.createObject("Rewards", &completedPanel->transform());
        score->rewardsShowPanel = rewards;
        // Captures nothing and works on the engine passed in, so it can be called long after
        // buildPanels has returned. The item is created without a parent, while the tests look for
        // finished items among the children of rewards.
        score->LevelRewardTemplate = [](engine::Engine& e) -> engine::GameObject& {
            auto& item = e.createObject("Reward");
            auto& bonus = item.addComponent<game::LevelBonus>();
            bonus.lvlBonusImage = &item.addComponent<engine::Image>();
            bonus.amount = &e.createObject("Amount", &item.transform()).addComponent<engine::Text>();
            return item;
        };

        gameOverPanel = &engine.createObject("GameOverPanel");
        auto& gameOver = gameOverPanel->addComponent<game::GameOver>();
        reasonLabel =
            &engine.createObject("Reason", &gameOverPanel->transform()).addComponent<engine::Text>();
        gameOver.GameOverReason = reasonLabel;
        gameOverPanel->setActive(false);
        referee->GameOverPanel = gameOverPanel;
    }

    // A catch as the barrier's contact check reports it: the violator goes, then the referee hears.
    void catchOne(const std::string& winType = "Checkpoint Collide") {
        // With no violator left, nothing is destroyed but the report still reaches the referee.
        // The default winType feeds the score chain; "Player Collide", the car's own catch, breaks
        // it.
        if (auto* violator = engine.findWithTag("ToCatch"))
            engine.destroy(*violator);
        referee->WinGame(winType, false);
    }

    void setHealth(int value) { health->SetValue(value); }

    engine::PlatformServices& services() { return engine::PlatformServices::of(engine); }
    const std::vector<engine::AnalyticsEvent>& events() { return services().recordedAnalytics().events(); }
    // Returns the first event of that name, or null if there is none. The pointer leads into the
    // recorder's vector, so read it before more events are recorded.
    const engine::AnalyticsEvent* event(const std::string& name) {
        for (const auto& e : events())
            if (e.name == name)
                return &e;
        return nullptr;
    }
    // Keeps the order of the recorded pulses, so back() is the latest one.
    std::vector<std::int64_t> vibrations() {
        std::vector<std::int64_t> lengths;
        for (const auto& pulse : services().vibration().pulses())
            lengths.push_back(pulse.milliseconds);
        return lengths;
    }
    int stored(const game::SaveKey<int>& key) { return save().load(key); }
    std::string history(int day) { return save().load(game::keys::levelProgress(day)); }
    // Adds up each icon's own active flag as 0 or 1; whether the indicator itself is active makes
    // no difference.
    int activeIcons() const {
        int active = 0;
        for (engine::Transform* icon : indicator->transform().children())
            active += icon->gameObject().activeSelf();
        return active;
    }

    // These are plain pointers to objects the engine owns, null until buildDay has run. Loading
    // another scene can end the day they point into, so build a new day before using them again.
    game::GameManager* referee = nullptr;
    game::DayManager* days = nullptr;
    game::ScoreManager* score = nullptr;
    game::LevelProgressEvents* trace = nullptr;
    game::Timer* timer = nullptr;
    game::HealthBar* health = nullptr;
    game::AchievementsManager* achievements = nullptr;
    game::LeaderboardsManager* boards = nullptr;
    engine::Text* timerText = nullptr;
    engine::Text* startLabel = nullptr;
    engine::Image* clock = nullptr;
    engine::Text* reasonLabel = nullptr;
    engine::GameObject* car = nullptr;
    engine::GameObject* indicator = nullptr;
    engine::GameObject* completedPanel = nullptr;
    engine::GameObject* gameOverPanel = nullptr;
    engine::GameObject* rewards = nullptr;
};

} // namespace patroltest
