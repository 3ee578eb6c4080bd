#include "engine/audio/AudioSystem.hpp"
#include "engine/headless/RecordingAudioBackend.hpp"
#include "engine/ui/Text.hpp"
#include "game/patrol/GameOver.hpp"
#include "game/patrol/HealthBar.hpp"
#include "game/patrol/LevelProgressEvents.hpp"
#include "game/patrol/ScoreManager.hpp"
#include "game/patrol/Timer.hpp"
#include "scenes/patrol/PatrolSceneFixture.hpp"
#include "scenes/patrol/PerfectPlayer.hpp"

#include <fstream>
#include <sstream>
#include <string_view>

namespace patrolscene {
namespace {

// The header every fixture day shares; each adds what it tests and its map.
constexpr std::string_view fixtureHeader = R"(day: 1
title: Fixture
type: CatchPeople
checkpoints: 1
car-speed: 4
)";

LevelFile fixtureDay(std::string_view rest, const char* name) {
    return scenes::LevelLoader::parse(std::string(fixtureHeader) + std::string(rest), name);
}

// A ring with the car and the violator on opposite corners: too far apart to meet in 10 s.
const LevelFile ringDay = fixtureDay(R"(countdown: 10
violator-speed: 0.5
map:
%%%%%%%%%
%C......%
%.%%%%%.%
%.%%%%%.%
%......V%
%%%%%%%%%
)",
                                     "ring.level");

// Three violators far round a ring, each catch costing half the officer's health.
const LevelFile costlyDay = fixtureDay(R"(countdown: 60
violator-speed: 0.5
violator-damage: 50
map:
%%%%%%%%%%%%%
%C.........V%
%.%%%%%%%%%.%
%.%%%%%%%%%.%
%.....V....V%
%%%%%%%%%%%%%
)",
                                       "costly.level");

// A comb: the street's teeth are dead ends and the car waits beyond the last of them, so the
// violator, choosing at random at each tooth, is all but sure to run into one first.
const LevelFile combDay = fixtureDay(R"(countdown: 60
violator-speed: 2
map:
%%%%%%%%%%%%%%%%%%%
%.%.%.%.%.%.%%%%%%%
%V................%
%%%%%%%%%%%%%%%%%C%
%%%%%%%%%%%%%%%%%%%
)",
                                     "comb.level");

class DayOutcome : public PatrolSceneFixture {
protected:
    // Plays with the perfect player (or, without one, only presses Start) until the day is decided.
    void playOut(const LevelFile& level, bool drive) {
        PerfectPlayer player(engine, level, day);
        if (!drive)
            press("StartButton");
        const int limit = static_cast<int>((level.countdownSeconds + 5) / dt);
        for (int frame = 0; frame < limit && !decided(); ++frame) {
            if (drive)
                player.play();
            frames(1);
        }
        ASSERT_TRUE(decided()) << "the day was still going after its countdown";
        frames(1);
    }

    std::string fileText(const char* key) {
        save().flush();
        std::ifstream in(saveDir() / key);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string lossReason() const {
        return day.gameOverPanel->getComponent<game::GameOver>()->GameOverReason->text();
    }

    void expectLossEvent(const std::string& reasonText) {
        EXPECT_TRUE(day.gameOverPanel->activeSelf());
        EXPECT_FALSE(day.completedPanel->activeSelf());
        EXPECT_EQ(lossReason(), reasonText);
        EXPECT_EQ(save().load(game::keys::levelProgress(1)), "F");
        EXPECT_EQ(fileText("level1Progress"), "\"F\"");
        EXPECT_EQ(save().load(game::keys::totalWin), 0);
        const engine::AnalyticsEvent* lost = event("Level1Lost");
        ASSERT_NE(lost, nullptr);
        EXPECT_EQ(parameterNames(*lost),
                  (std::vector<std::string>{"DayProgression", "NPCRemaining", "MaxMultiplier",
                                            "TimerRemaining", "SanitizerUsedRemain", "Events", "Distance"}));
        EXPECT_EQ(parameter(*lost, "DayProgression"), engine::AnalyticsValue(std::string("F")));
        EXPECT_EQ(parameter(*lost, "NPCRemaining"), engine::AnalyticsValue(day.referee->NPCCount));
        EXPECT_EQ(parameter(*lost, "Events"), engine::AnalyticsValue(day.trace->progress));
        EXPECT_EQ(event("Level1Complete"), nullptr);
        EXPECT_EQ(loggedLine("Level1Lost\n\"DayProgression\": \"F\", \"NPCRemaining\": \""),
                  loggedLine("Level1Lost\n"));
        EXPECT_FALSE(loggedLine("Level1Lost\n").empty());
    }
};

TEST_F(DayOutcome, ADayWonIsRecordedScoredAndReported) {
    listShippedDays();
    openDay(1);
    playOut(shippedDay(1), true);
    ASSERT_TRUE(won());

    EXPECT_EQ(save().load(game::keys::totalWin), 1);
    EXPECT_EQ(save().load(game::keys::maxDayCompleted), 1);
    EXPECT_EQ(save().load(game::keys::maxDayIndex), SceneIndices::firstDay);
    EXPECT_EQ(save().load(game::keys::levelProgress(1)), "T");
    EXPECT_EQ(fileText("level1Progress"), "\"T\"");
    EXPECT_EQ(save().load(game::keys::totalNPCKilled), 1);
    const int xp = save().load(game::keys::xp);
    EXPECT_EQ(xp, day.score->XPGenerated);
    EXPECT_GT(xp, 0);
    EXPECT_EQ(save().load(game::keys::currentLevel), game::ScoreManager::CalculateLevelFromXP(xp));
    EXPECT_EQ(std::to_string(xp), fileText("XP"));
    EXPECT_EQ(save().load(game::keys::dayBestScore(1)), xp);

    const engine::AnalyticsEvent* complete = event("Level1Complete");
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(parameterNames(*complete),
              (std::vector<std::string>{"DayProgression", "Events", "Distance", "XPTotal", "XPGenerated",
                                        "NPCCaught", "MaxMultiplier", "TimerBonus", "Bonus",
                                        "SanitizerUsedRemain"}));
    EXPECT_EQ(parameter(*complete, "DayProgression"), engine::AnalyticsValue(std::string("T")));
    EXPECT_EQ(parameter(*complete, "XPTotal"), engine::AnalyticsValue(xp));
    EXPECT_EQ(parameter(*complete, "NPCCaught"), engine::AnalyticsValue(1));
    EXPECT_EQ(parameter(*complete, "Bonus"), engine::AnalyticsValue(day.health->currentHealth() * 10));
    // The car's own catch, with the seconds left, is the day's one trace entry.
    const std::string trace = std::get<std::string>(parameter(*complete, "Events"));
    EXPECT_EQ(trace.front(), 'd');
    EXPECT_EQ(std::count(trace.begin(), trace.end(), ' '), 1);
    EXPECT_EQ(event("Level1Lost"), nullptr);

    EXPECT_TRUE(logged("Game Manager sending events"));
    EXPECT_FALSE(loggedLine("Level1Complete\n\"DayProgression\": \"T\", \"Events\": \"d").empty());
    EXPECT_EQ(engine::AudioSystem::of(engine).recorder()->plays("day-won").size(), 1u);

    // The panel counts up to the exact totals.
    EXPECT_TRUE(day.completedPanel->activeSelf());
    seconds(4); // a hundred steps of 0.02 s, each at least a frame of 1/60 s
    auto value = [&](const char* row) {
        return engine.find(row)->transform().find("Value")->gameObject().getComponent<engine::Text>()->text();
    };
    EXPECT_EQ(value("CatchesRow"), std::to_string(day.score->winScore) + " XP");
    EXPECT_EQ(value("HealthBonusRow"), std::to_string(day.score->bonus) + " XP");
    EXPECT_EQ(value("TimeBonusRow"), std::to_string(day.score->timerBonus) + " XP");
    EXPECT_GT(engine.find("Rewards")->transform().childCount(), 0u);
}

TEST_F(DayOutcome, ADayLostOnTime) {
    listOnly(ringDay);
    openDay(1);
    playOut(ringDay, false);
    ASSERT_TRUE(day.referee->lost);
    expectLossEvent("You ran out of time!");
    EXPECT_EQ(save().load(game::keys::totalLooseByTime), 1);
    EXPECT_EQ(save().load(game::keys::totalLooseByDie), 0);
    EXPECT_EQ(parameter(*event("Level1Lost"), "TimerRemaining"), engine::AnalyticsValue(0));
    EXPECT_EQ(parameter(*event("Level1Lost"), "NPCRemaining"), engine::AnalyticsValue(1));
}

TEST_F(DayOutcome, ADayLostByHealthAfterTwoUnshieldedCatches) {
    listOnly(costlyDay);
    openDay(1);
    playOut(costlyDay, true);
    ASSERT_TRUE(day.referee->lost);
    expectLossEvent(game::HealthBar::lostReason);
    EXPECT_EQ(day.health->currentHealth(), 0);
    EXPECT_EQ(save().load(game::keys::totalLooseByDie), 1);
    EXPECT_EQ(save().load(game::keys::totalLooseByTime), 0);
    // The second catch took the last of the health: it counted no catch, and one violator is free.
    EXPECT_EQ(parameter(*event("Level1Lost"), "NPCRemaining"), engine::AnalyticsValue(2));
    EXPECT_EQ(save().load(game::keys::totalNPCKilled), 1);
    EXPECT_EQ(save().load(game::keys::touchKilledNPC), 2);
    EXPECT_EQ(engine::AudioSystem::of(engine).recorder()->plays("damage-taken").size(), 2u);
}

TEST_F(DayOutcome, ADayLostByAViolatorsEscape) {
    listOnly(combDay);
    openDay(1);
    playOut(combDay, false);
    ASSERT_TRUE(day.referee->lost);
    expectLossEvent("A person got away on your watch.");
    EXPECT_EQ(save().load(game::keys::totalLooseByDie), 1);
    EXPECT_EQ(save().load(game::keys::totalLooseByTime), 0);
    EXPECT_GT(std::get<int>(parameter(*event("Level1Lost"), "TimerRemaining")), 0);
}

// The win panel of a Survive day speaks of holding out: its violators are still on the loose.
TEST_F(DayOutcome, ASurviveDayWonIsCalledHoldingOut) {
    LevelFile survive = ringDay; // no violator can reach a dead end, nor the car its violator
    survive.type = game::Timer::GameType::Survive;
    listOnly(survive);
    openDay(1);
    playOut(survive, false);
    ASSERT_TRUE(won());
    const std::string subtitle = day.completedPanel->transform()
                                     .find("CompletedPanelCard")
                                     ->find("Subtitle")
                                     ->gameObject()
                                     .getComponent<engine::Text>()
                                     ->text();
    EXPECT_EQ(subtitle, "You held out until the clock ran out. Well done!");
}

// A level file numbered far past the campaign, won after the player reached day 3: the win counts
// everywhere a day counts, but the campaign's furthest day stays at day 3, so the level select opens
// no day it would not have and Continue still leads to day 4.
TEST_F(DayOutcome, APlayersOwnDayCountsEverywhereButNeverMovesTheCampaign) {
    const LevelFile ownDay = scenes::LevelLoader::parse(R"(day: 38
title: My town
type: CatchPeople
checkpoints: 1
car-speed: 4
countdown: 60
violator-speed: 0.5
map:
%%%%%%%
%C..V.%
%.%%%.%
%.....%
%%%%%%%
)",
                                                        "mine.level");
    listShippedDays();
    save().save(game::keys::maxDayCompleted, 3);
    save().save(game::keys::maxDayIndex, SceneIndices::ofDay(3));
    open(listOwnDay(ownDay));
    EXPECT_FALSE(day.days->campaignDay);
    playOut(ownDay, true);
    ASSERT_TRUE(won());

    EXPECT_EQ(save().load(game::keys::maxDayCompleted), 3);
    EXPECT_EQ(save().load(game::keys::maxDayIndex), SceneIndices::ofDay(3));
    EXPECT_EQ(save().load(game::keys::totalWin), 1);
    EXPECT_EQ(save().load(game::keys::totalNPCKilled), 1);
    EXPECT_EQ(save().load(game::keys::xp), day.score->XPGenerated);
    EXPECT_EQ(save().load(game::keys::levelProgress(38)), "T");
    EXPECT_NE(event("Level38Complete"), nullptr);
    EXPECT_FALSE(save().exists(game::keys::dayBestScore(38))) << "the best scores are the campaign's";
}

} // namespace
} // namespace patrolscene
