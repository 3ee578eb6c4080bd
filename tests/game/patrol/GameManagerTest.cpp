/*
 * Checks how a patrol day is opened, won and lost, and what each outcome leaves behind. A test
 * builds or starts a day through the rules fixture, drives it with catches, the timer or a direct
 * LostGame call, and then reads the referee, the panels, the saved counters and the analytics
 * events. The save store outlives a scene change, so tests that play two days load an empty scene
 * in between and see the first day's values carried over. Once a day is decided, later catches and
 * calls must leave all of this unchanged.
 */
#include "game/patrol/RulesFixture.hpp"

#include <climits>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using game::keys::maxDayCompleted;
using game::keys::totalLooseByDie;
using game::keys::totalLooseByTime;
using game::keys::totalNPCKilled;
using game::keys::totalWin;

// Named separately from RulesFixture so that the parameterised suites below can derive from it.
class GameManagerTest : public patroltest::RulesFixture {};

// Uses buildDay because the opening frames are themselves under test. A change of time scale is
// read one frame after the call, and frames still step while the scale is 0.
TEST_F(GameManagerTest, DayOpensFrozenOneFrameAfterItStartsAndTheStartControlRestartsTime) {
    buildDay({});
    frames(1);
    EXPECT_EQ(engine.time().timeScale, 1) << "the first frame still runs";
    frames(1);
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_EQ(referee->NPCCount, 3);

    referee->NormalTime();
    frames(1);
    EXPECT_EQ(engine.time().timeScale, 1);
    referee->StopTime();
    frames(1);
    EXPECT_EQ(engine.time().timeScale, 0);
}

TEST_F(GameManagerTest, ThreeViolatorDayGoesOnUntilTheLastCatch) {
    startDay({});
    EXPECT_EQ(activeIcons(), 3);

    catchOne();
    EXPECT_EQ(referee->NPCCount, 2);
    EXPECT_EQ(activeIcons(), 2);
    catchOne();
    EXPECT_EQ(referee->NPCCount, 1);
    EXPECT_FALSE(referee->won);
    EXPECT_FALSE(completedPanel->activeSelf());

    EXPECT_EQ(played("win"), 0u);
    catchOne();
    EXPECT_TRUE(referee->won);
    EXPECT_FALSE(referee->lost);
    EXPECT_EQ(played("win"), 1u);
    EXPECT_EQ(activeIcons(), 0) << "no icon claims a violator still free";
    EXPECT_EQ(stored(totalNPCKilled), 3);
    EXPECT_EQ(stored(totalWin), 1);
    EXPECT_EQ(stored(maxDayCompleted), 4);
    EXPECT_EQ(history(4), "T");
    EXPECT_TRUE(completedPanel->activeSelf());
    EXPECT_TRUE(timer->TimeUp);
    EXPECT_TRUE(logged("Game Manager sending events"));
    EXPECT_NE(event("Level4Complete"), nullptr);
    EXPECT_EQ(vibrations().back(), 250);
}

// Two violators are free and nobody is caught by hand. When the one second is up, the win itself
// is booked as a catch, so the count goes from 2 to 1 and the day is won with one violator still
// free.
TEST_F(GameManagerTest, SurviveDayRunningOutWinsCountingOneMoreCatch) {
    startDay({.violators = 2, .startTime = 1, .type = game::Timer::GameType::Survive});
    seconds(1.5f);
    EXPECT_TRUE(referee->won);
    EXPECT_EQ(referee->NPCCount, 1);
    EXPECT_EQ(stored(totalNPCKilled), 1);
    EXPECT_EQ(stored(totalWin), 1);
    EXPECT_EQ(history(4), "T");
    EXPECT_EQ(score->NPCCaught, 1);
}

struct HistoryCase {
    const char* before; // nullptr: nothing stored yet
    bool win;
    const char* after;
};

// Plays day 4 once per case and compares the whole stored string, so that both the conversion of
// old words and the appended letter are covered.
class DayHistoryTest : public GameManagerTest, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(DayHistoryTest, OutcomeLetterIsAppendedToTheRewrittenHistory) {
    const HistoryCase& c = GetParam();
    // A null pointer leaves the key unwritten, which is a different case from an empty history.
    if (c.before)
        save().save(game::keys::levelProgress(4), std::string(c.before));
    startDay({.violators = 1});
    if (c.win)
        catchOne();
    else
        referee->LostGame("a person ran away in your duty");
    EXPECT_EQ(history(4), c.after);
    EXPECT_EQ(save().load(game::keys::levelProgress(14), std::string("none")), "none")
        << "day 14 is another key";
}

// In the old form "win" stands for T and "loose" for F, and letters may already follow the words:
// "winlooseT" becomes "TFT", and the loss makes it "TFTF". A plain letter history such as "FF" is
// kept as it is.
INSTANTIATE_TEST_SUITE_P(Histories, DayHistoryTest,
                         ::testing::Values(HistoryCase{nullptr, true, "T"}, HistoryCase{nullptr, false, "F"},
                                           HistoryCase{"FF", true, "FFT"},
                                           HistoryCase{"loosewin", true, "FTT"},
                                           HistoryCase{"loosewin", false, "FTF"},
                                           HistoryCase{"winlooseT", false, "TFTF"}));

TEST_F(GameManagerTest, FurthestDayOnlyMovesForwardAndContinueFollowsIt) {
    engine.sceneList().add("menu", [](engine::Engine&) {});
    save().save(maxDayCompleted, 2);
    startDay({.violators = 1});
    catchOne();
    EXPECT_EQ(stored(maxDayCompleted), 4);
    EXPECT_EQ(save().load(game::keys::maxDayIndex, 2), 6) << "day 4 sits at build index 6";

    // The two keys move as a pair with the index two above the day: 4 goes with 6 and 9 with 11.
    // Saving both ahead of day 4 shows that an earlier win lowers neither.
    save().save(maxDayCompleted, 9);
    save().save(game::keys::maxDayIndex, 11);
    engine.loadScene(0);
    frames(1);
    startDay({.violators = 1});
    catchOne();
    EXPECT_EQ(stored(maxDayCompleted), 9) << "replaying day 4 keeps day 9 as the furthest";
    EXPECT_EQ(save().load(game::keys::maxDayIndex, 2), 11) << "and Continue still leads on from day 9";
}

// A key that cannot be read reads as 0; the other key of the pair still says how far the player
// got, and a win of an earlier day moves neither back.
TEST_F(GameManagerTest, FurthestDayNeverGoesBackWhenOneOfItsKeysCannotBeRead) {
    struct Case {
        const char* spoiled;
        int storedDay, storedIndex; // what the other key holds; -1: the spoiled one
    };
    // Either key can be worked out from the other: index 14 gives day 12, and day 12 gives index
    // 14. Both cases must therefore end with the same pair, although the day won is only 4.
    for (const Case c : {Case{"maxDayCompleted", -1, 14}, Case{"maxDayIndex", 12, -1}}) {
        SCOPED_TRACE(c.spoiled);
        save().clear();
        if (c.storedDay >= 0)
            save().save(maxDayCompleted, c.storedDay);
        if (c.storedIndex >= 0)
            save().save(game::keys::maxDayIndex, c.storedIndex);
        save().flush();
        // Written straight into the file named after the key, bypassing SaveGame, so that the key
        // exists but its content is no number.
        std::ofstream(dataDir / "save" / c.spoiled) << "abc";

        engine.sceneList().add("day", [](engine::Engine&) {});
        // The scene just added is the last in the list, whose length grows with each pass of the
        // loop.
        engine.loadScene(engine.sceneList().count() - 1);
        frames(1);
        startDay({.number = 4, .violators = 1});
        catchOne();
        EXPECT_EQ(stored(maxDayCompleted), 12);
        EXPECT_EQ(save().load(game::keys::maxDayIndex, 2), 14);
    }
}

// Counters at the largest int stay there (an increment would overflow into a negative count).
TEST_F(GameManagerTest, CountersAtTheirLargestStayThere) {
    for (const auto* key : {&totalNPCKilled, &totalWin, &totalLooseByTime, &game::keys::fullHealthWin})
        save().save(*key, INT_MAX);
    startDay({.number = 2, .violators = 1});
    catchOne();
    // The time-loss counter is missing here because a win does not touch it; the second day below
    // loses on time to reach it.
    for (const auto* key : {&totalNPCKilled, &totalWin, &game::keys::fullHealthWin})
        EXPECT_EQ(stored(*key), INT_MAX) << key->name();

    engine.sceneList().add("day", [](engine::Engine&) {});
    engine.loadScene(0);
    frames(1);
    startDay({.number = 2, .violators = 1});
    // With no second left the loss is booked on time, which is the counter under test.
    timer->CurrentTime = 0;
    referee->LostGame("You ran out of time!");
    EXPECT_EQ(stored(totalLooseByTime), INT_MAX);
}

struct LossCase {
    float secondsLeft;
    int byTime, byDie, timerRemaining;
};

// The reason text is the same in all cases, so only the seconds left can decide which counter goes
// up.
class LossCounterTest : public GameManagerTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(LossCounterTest, LossCountsOnTimeOnlyWithNoWholeSecondLeft) {
    const LossCase& c = GetParam();
    startDay({});
    timer->CurrentTime = c.secondsLeft;
    referee->LostGame("You could not save the police personal. \nTry Again!");
    EXPECT_EQ(stored(totalLooseByTime), c.byTime);
    EXPECT_EQ(stored(totalLooseByDie), c.byDie);
    const auto* lost = event("Level4Lost");
    ASSERT_NE(lost, nullptr);
    // TimerRemaining is the fourth parameter of the loss event. The value must be held as an int,
    // since std::get throws for another type.
    EXPECT_EQ(std::get<int>(lost->parameters.at(3).second), c.timerRemaining);
}

// Seconds are truncated towards zero before the choice: 0.6 and -0.4 both give 0 and count as
// time, while 1.2 gives 1 and counts as the other kind. Rounding down would report -1 for -0.4.
INSTANTIATE_TEST_SUITE_P(Counters, LossCounterTest,
                         ::testing::Values(LossCase{0.6f, 1, 0, 0}, LossCase{1.2f, 0, 1, 1},
                                           LossCase{-0.4f, 1, 0, 0}, LossCase{42.9f, 0, 1, 42}));

TEST_F(GameManagerTest, LossShowsItsReasonAndSendsTheDayLostEventInOrder) {
    save().save(game::keys::availableSanitizer, 2);
    startDay({});
    catchOne();
    catchOne("Player Collide");
    // Coordinates are cut towards zero in the trace, so (3.7, -2.2) is expected as "u3,-2 " in the
    // event below.
    trace->UsedCheckpoint(3.7f, -2.2f);
    referee->LostGame("a person ran away in your duty");

    EXPECT_TRUE(referee->lost);
    EXPECT_TRUE(gameOverPanel->activeSelf());
    EXPECT_EQ(reasonLabel->text(), "a person ran away in your duty");
    EXPECT_TRUE(timer->TimeUp);
    EXPECT_EQ(vibrations().back(), 250);

    const auto* lost = event("Level4Lost");
    ASSERT_NE(lost, nullptr);
    // The comparison covers order as well as values. Three violators less two catches leave 1, the
    // saved stock of 2 sanitizers appears after the 0 used, and the car has not moved, so the
    // distance is "0 ".
    const engine::AnalyticsParameters expected{
        {"DayProgression", std::string("F")},
        {"NPCRemaining", 1},
        {"MaxMultiplier", 1},
        {"TimerRemaining", 89},
        {"SanitizerUsedRemain", std::string("0 2")},
        {"Events", std::string("u3,-2 ")},
        {"Distance", std::string("0 ")},
    };
    EXPECT_EQ(lost->parameters, expected);
    EXPECT_TRUE(logged("Level4Lost: Ok"));
    EXPECT_TRUE(
        logged("Level4Lost\n\"DayProgression\": \"F\", \"NPCRemaining\": \"1\", \"MaxMultiplier\": \"1\", "
               "\"TimerRemaining\": \"89\", \"SanitizerUsedRemain\": \"0 2\", \"Events\": \"u3,-2 \", "
               "\"Distance\": \"0 \", "));
}

TEST_F(GameManagerTest, CatchAfterTheLossChangesNothing) {
    startDay({});
    catchOne();
    referee->LostGame("You ran out of time!");
    const int caughtBefore = score->NPCCaught;

    // Three more catches are tried although only two violators are left, so a count that still
    // went down would reach zero and turn the loss into a win.
    catchOne();
    catchOne();
    catchOne();
    EXPECT_TRUE(referee->lost);
    EXPECT_FALSE(referee->won);
    EXPECT_EQ(referee->NPCCount, 2);
    EXPECT_EQ(stored(totalNPCKilled), 1);
    EXPECT_EQ(stored(totalWin), 0);
    EXPECT_EQ(score->NPCCaught, caughtBefore);
    EXPECT_EQ(history(4), "F");
    EXPECT_EQ(event("Level4Complete"), nullptr);
}

// The win comes first; then a loss, a second win and the end of the countdown each try to decide
// the day again.
TEST_F(GameManagerTest, OutcomeIsDecidedExactlyOnce) {
    startDay({.violators = 1});
    catchOne();
    referee->LostGame("You could not save the police personal. \nTry Again!");
    referee->WinGame("", true);
    seconds(100); // the countdown runs out after the win: nothing more

    EXPECT_TRUE(referee->won);
    EXPECT_FALSE(referee->lost);
    EXPECT_FALSE(gameOverPanel->activeSelf());
    EXPECT_EQ(history(4), "T");
    EXPECT_EQ(stored(totalWin), 1);
    EXPECT_EQ(played("win"), 1u);
    EXPECT_EQ(stored(totalLooseByTime) + stored(totalLooseByDie), 0);
    const auto pulses = vibrations();
    // A win and a loss each give a pulse of 250, so exactly one of them means that a single
    // outcome was announced.
    EXPECT_EQ(std::count(pulses.begin(), pulses.end(), 250), 1);
}

// Day 0 is the tutorial. It is won at full health here, yet neither the counter nor the
// achievement for that may move.
TEST_F(GameManagerTest, TutorialWinSendsItsHookButNeverTheFullHealthOne) {
    startDay({.number = 0, .violators = 1});
    catchOne();
    EXPECT_TRUE(logged("IN Achievement_tutorialComplete"));
    EXPECT_TRUE(logged("Tutorial Complete"));
    EXPECT_FALSE(logged("lvl full health achievement"));
    EXPECT_EQ(stored(game::keys::fullHealthWin), 0);
    EXPECT_EQ(achievements->unlocked, std::vector<std::string>{"tutorialComplete"});
    EXPECT_TRUE(save().exists("achievementTutorialComplete")) << "kept for the achievements panel";
    EXPECT_TRUE(save().load(game::keys::achievementUnlocked("tutorialComplete")));
    EXPECT_FALSE(save().exists(game::keys::achievementUnlocked("WonWithFullHealth")));
}

TEST_F(GameManagerTest, FullHealthWinIsCountedOnlyAtFullHealth) {
    startDay({.number = 2, .violators = 1});
    catchOne();
    EXPECT_TRUE(logged("lvl full health achievement"));
    EXPECT_EQ(stored(game::keys::fullHealthWin), 1);
    EXPECT_FALSE(logged("Tutorial Complete"));

    engine.sceneList().add("day", [](engine::Engine&) {});
    engine.loadScene(0);
    frames(1);
    startDay({.number = 2, .violators = 1});
    // Lowered before the only catch, because that catch ends the day and health is judged at the
    // win. The counter stays at the 1 saved by the first day.
    setHealth(75);
    catchOne();
    EXPECT_EQ(stored(game::keys::fullHealthWin), 1);
}

TEST_F(GameManagerTest, FurthestDayTenUnlocksTheDayFiveNineAndTenHooks) {
    // The hooks follow the furthest day on record and not the day being won: day 3 is played, but
    // the stored 10 reaches the thresholds 5, 9 and 10 together.
    save().save(maxDayCompleted, 10);
    startDay({.number = 3, .violators = 1});
    catchOne();
    EXPECT_TRUE(logged("lvl 5 Complete"));
    EXPECT_TRUE(logged("lvl 9 Complete"));
    EXPECT_TRUE(logged("lvl 10 Complete"));
    // The order counts too: the day hooks come in rising order and the full-health one last.
    EXPECT_EQ(achievements->unlocked, (std::vector<std::string>{"level5Complete", "level9Complete",
                                                                "level10Complete", "WonWithFullHealth"}));
    for (const auto& achievement : game::AchievementsManager::all())
        EXPECT_EQ(save().load(game::keys::achievementUnlocked(achievement.name)),
                  achievement.name != "tutorialComplete")
            << achievement.name;
}

TEST_F(GameManagerTest, DayStartMarksTheDayAsStarted) {
    // An earlier value shows that starting the day overwrites the mark; counting up from 2 would
    // give 3.
    save().save(game::keys::levelStarted(4), 2);
    startDay({});
    EXPECT_EQ(save().load(game::keys::levelStarted(4)), 4);
}

TEST_F(GameManagerTest, OpeningTheCheckpointsIsTraced) {
    startDay({.startTime = 60});
    // Half a second takes the countdown from 60 to about 59.5, which the trace cuts to 59 after
    // its letter c.
    seconds(0.5f);
    referee->OpenedCheckpoints();
    EXPECT_EQ(trace->progress, "c59 ");
}

} // namespace
