/*
 * Checks how experience totals map to levels, and what a won day pays, saves, reports and shows.
 * The level functions are tested directly; the rest build a day, report catches until the last
 * violator is gone, then compare the save, the leaderboard submissions and the panel. Payments are
 * made at the moment of the win, while the panel counts up over the following frames, so a test
 * that reads the panel first lets that time pass. Progress from earlier days has to be saved
 * before startDay.
 */
#include "game/patrol/RulesFixture.hpp"
#include "game/patrol/TextNotifier.hpp"

#include <climits>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using game::ScoreManager;

// --- Experience levels ---------------------------------------------------------------------

TEST(ExperienceLevels, LevelOfATotal) {
    // Cases sit on both sides of each threshold: 2099 is still level 1 and 2100 is level 2. The
    // last one, 3130, lies inside level 2, between 2100 and 3300.
    struct Case {
        int xp, level;
    };
    for (const Case& c :
         {Case{0, 0}, Case{999, 0}, Case{1000, 1}, Case{2099, 1}, Case{2100, 2}, Case{3299, 2}, Case{3300, 3},
          Case{4599, 3}, Case{4600, 4}, Case{6000, 5}, Case{3130, 2}})
        EXPECT_EQ(ScoreManager::CalculateLevelFromXP(c.xp), c.level) << c.xp;
}

// Level n spans 1000 + 100n points, and its total is the sum of the spans below it: level 3 starts
// at 1000 + 1100 + 1200 = 3300.
TEST(ExperienceLevels, TotalAndSpanOfALevel) {
    struct Case {
        int level, total, span;
    };
    for (const Case& c : {Case{0, 0, 1000}, Case{1, 1000, 1100}, Case{2, 2100, 1200}, Case{3, 3300, 1300},
                          Case{4, 4600, 1400}, Case{5, 6000, 1500}})
        EXPECT_EQ(ScoreManager::CalculateXPFromLevel(c.level), c.total) << c.level;
    for (const Case& c : {Case{0, 0, 1000}, Case{3, 0, 1300}, Case{20, 0, 3000}})
        EXPECT_EQ(ScoreManager::GetLevelMaxXP(c.level), c.span) << c.level;
}

// Ties the three functions together: a total maps back to its level, one point less maps to the
// level below, and a level's total plus its span is the next total. Changing one formula alone
// fails here. Level 400 starts at 8,380,000, and 200 times that still fits in 32 bits; larger
// totals are left to the next test.
TEST(ExperienceLevels, EveryLevelStartsExactlyAtItsTotal) {
    for (int level = 1; level <= 400; ++level) {
        const int total = ScoreManager::CalculateXPFromLevel(level);
        ASSERT_EQ(ScoreManager::CalculateLevelFromXP(total), level) << total;
        ASSERT_EQ(ScoreManager::CalculateLevelFromXP(total - 1), level - 1) << total - 1;
        ASSERT_EQ(total + ScoreManager::GetLevelMaxXP(level), ScoreManager::CalculateXPFromLevel(level + 1));
    }
}

TEST(ExperienceLevels, TotalsBeyondTheProductsRangeAndBelowZeroStaySane) {
    EXPECT_EQ(ScoreManager::CalculateLevelFromXP(-5000), 0);
    const int huge = 20'000'000; // 200 x huge does not fit in 32 bits
    // Bracketed between two totals instead of compared with a fixed level. By the spans above,
    // level 623 starts at 19,998,300 and level 624 at 20,061,600, so 20,000,000 belongs to 623.
    const int level = ScoreManager::CalculateLevelFromXP(huge);
    EXPECT_LE(ScoreManager::CalculateXPFromLevel(level), huge);
    EXPECT_GT(ScoreManager::CalculateXPFromLevel(level + 1), huge);
}

// --- A day's score -------------------------------------------------------------------------

// One reward item on the panel, as a player reads it.
struct Item {
    // Taken from the text component's enabled flag as well as its text, so a disabled label counts
    // as "" whatever it still holds.
    std::string amount; // "" when hidden
    bool picture;
    bool operator==(const Item&) const = default;
};
// GoogleTest finds this by argument-dependent lookup and uses it to print items in failure
// messages, so it must stay in the same namespace as Item.
void PrintTo(const Item& i, std::ostream* os) {
    *os << "{" << i.amount << ", " << i.picture << "}";
}

class ScoreManagerTest : public patroltest::RulesFixture {
protected:
    std::string multiplierShown() const { return score->multiplierText->text(); }
    // The markup is compared character by character with the label, so the tag order here has to
    // match what the score manager writes.
    static std::string chain(int x) {
        return "<B><size=90><color=green>x" + std::to_string(x) + "</B></size></color> Score";
    }
    // A win worth exactly `xp`: one catch, no health or time bonus.
    void winWorth(int xp) {
        // The values must be set before catchOne, because the last catch settles the score at
        // once. The day needs exactly one violator; with more, the catch would not win it.
        score->baseCatchValue = xp;
        score->scorePerHP = 0;
        score->timerMultiplier = 0;
        catchOne();
    }
    // Writes the three progress keys so that they agree with one another. For 2000 points the
    // level is 1 and the points still required are 2100 - 2000 = 100.
    void storeProgress(int xp) {
        const int level = ScoreManager::CalculateLevelFromXP(xp);
        save().save(game::keys::xp, xp);
        save().save(game::keys::currentLevel, level);
        save().save(game::keys::requiredXP, ScoreManager::CalculateXPFromLevel(level + 1) - xp);
    }
    // 100 steps of 0.02 s take two 1/60 s frames each.
    void countUp() { seconds(4); }
    // Reads the items in child order, which is the order the expected lists use. Every child of
    // rewards must carry a LevelBonus, as the fixture's template gives it.
    std::vector<Item> rewardItems() const {
        std::vector<Item> items;
        for (engine::Transform* child : rewards->transform().children()) {
            auto* bonus = child->gameObject().getComponent<game::LevelBonus>();
            items.push_back(
                {bonus->amount->enabled() ? bonus->amount->text() : "", bonus->lvlBonusImage->enabled()});
        }
        return items;
    }
};

// Follows one win through its whole effect: score parts, save, analytics, leaderboards, then the
// panel. The chain reaches x3 on the third catch, the two catches by the car break it, and the
// maximum of 3 is what gets reported.
TEST_F(ScoreManagerTest, FiveCatchesAtTripleChainFullHealthAnd42SecondsLeft) {
    startDay({.violators = 5});
    catchOne();
    seconds(1);
    catchOne();
    seconds(1);
    catchOne(); // x3
    catchOne("Player Collide");
    // Set right before the winning catch with no frame between, so the score sees exactly 42.7 s.
    // The fraction earns nothing: 42 x 15 = 630.
    timer->CurrentTime = 42.7f;
    catchOne("Player Collide");

    EXPECT_EQ(score->winScore, 1500);
    EXPECT_EQ(score->bonus, 1000);
    EXPECT_EQ(score->timerBonus, 630);
    // 1500 + 1000 + 630 = 3130. That is level 2, which starts at 2100, and level 3 starts at 3300,
    // so 170 points are still required.
    EXPECT_EQ(score->XPGenerated, 3130);
    EXPECT_EQ(score->maxMultiplierText->text(), "X3");
    EXPECT_EQ(stored(game::keys::xp), 3130);
    EXPECT_EQ(stored(game::keys::currentLevel), 2);
    EXPECT_EQ(stored(game::keys::requiredXP), 170);
    EXPECT_EQ(stored(game::keys::availableSanitizer), 2) << "bottles of levels 1 and 2";

    const auto* complete = event("Level4Complete");
    ASSERT_NE(complete, nullptr);
    // The second number of "0 2" equals the two bottles this win has just paid, so the event has
    // to be recorded after the awards are saved.
    const engine::AnalyticsParameters expected{
        {"DayProgression", std::string("T")},
        {"Events", std::string()},
        {"Distance", std::string()},
        {"XPTotal", 3130},
        {"XPGenerated", 3130},
        {"NPCCaught", 5},
        {"MaxMultiplier", 3},
        {"TimerBonus", 630},
        {"Bonus", 1000},
        {"SanitizerUsedRemain", std::string("0 2")},
    };
    EXPECT_EQ(complete->parameters, expected);
    EXPECT_TRUE(logged("Level4Complete\n\"DayProgression\": \"T\", \"Events\": \"\", "));
    EXPECT_EQ(boards->submissions,
              (std::vector<game::LeaderboardsManager::Submission>{{"PlayerXP", 3130}, {"LevelReached", 2}}));

    countUp();
    EXPECT_EQ(score->timeText->text(), "630 XP");
    EXPECT_EQ(score->bonusText->text(), "1000 XP");
    EXPECT_EQ(score->winScoreText->text(), "1500 XP");
    // Within level 2 the total 3130 reads as 3130 - 2100 = 1030 out of the level's span of 1200;
    // the bar's fill is the same fraction.
    EXPECT_EQ(score->XPText->text(), "1030/1200 XP");
    EXPECT_EQ(score->nextLevelText->text(), "Level 2+");
    EXPECT_FLOAT_EQ(score->XPAmountImage->fillAmount(), 1030.0f / 1200);
    EXPECT_EQ(score->currentLevel, 2);
    EXPECT_EQ(stored(game::keys::coins), 1050 + 1100) << "levels 1 and 2 paid with the final score";
    EXPECT_EQ(rewardItems(), (std::vector<Item>{{"1150", true}, {"", true}, {"Sanitizer", false}}))
        << "the preview of level 3's rewards";
}

// The day's best score is kept for the menu's best-scores panel; a lower score leaves it.
TEST_F(ScoreManagerTest, AWinBeatingTheDaysBestScoreIsKept) {
    // Gives the loop an empty scene at index 0 to load between days, so that one day's objects are
    // gone before the next is built.
    engine.sceneList().add("between days", [](engine::Engine&) {});
    for (const auto& [earlier, gained, kept] : {std::tuple{0, 800, 800}, {1200, 800, 1200}, {500, 800, 800}}) {
        save().clear();
        // An earlier score of 0 leaves the key unsaved, which covers the first win of a day.
        if (earlier)
            save().save(game::keys::dayBestScore(4), earlier);
        startDay({.violators = 1});
        winWorth(gained);
        EXPECT_EQ(stored(game::keys::dayBestScore(4)), kept) << earlier << " then " << gained;
        engine.loadScene(0);
        frames(1);
    }
}

// A hundredth of 500 is 5 XP per step. One frame lasts 1/60 s, less than 0.02 s, so a step needs
// two frames: the text changes on the third and fifth frames and rests on the fourth.
TEST_F(ScoreManagerTest, CountUpShowsAHundredthOfEachAmountEvery002Seconds) {
    startDay({.violators = 1});
    winWorth(500);
    frames(2);
    EXPECT_EQ(score->winScoreText->text(), "") << "a frame, then the first 0.02 s";
    frames(1);
    EXPECT_EQ(score->winScoreText->text(), "5 XP");
    frames(1);
    EXPECT_EQ(score->winScoreText->text(), "5 XP");
    frames(1);
    EXPECT_EQ(score->winScoreText->text(), "10 XP");
}

// Bottles and coins follow different ranges. Bottles are paid for the levels from the stored one
// up to the one reached, the stored one included; coins are paid just for levels newly reached.
// From 2000 points, 1400 more reach level 3: bottles for levels 1, 2 and 3, coins for 2 and 3.
struct AwardCase {
    int xpBefore, gained, bottles, coins, levelAfter;
};

class LevelAwardsTest : public ScoreManagerTest, public ::testing::WithParamInterface<AwardCase> {};

// A player who leaves the panel at once keeps every level's coins: the count-up only shows them.
TEST_P(LevelAwardsTest, BottlesForEveryLevelFromTheStoredOneAndCoinsForEachLevelReachedAtTheWin) {
    const AwardCase& c = GetParam();
    // Saved before the day is built, so that the win finds this progress in place.
    storeProgress(c.xpBefore);
    startDay({.violators = 1});
    winWorth(c.gained);
    EXPECT_EQ(stored(game::keys::availableSanitizer), c.bottles);
    EXPECT_EQ(stored(game::keys::currentLevel), c.levelAfter);
    EXPECT_EQ(stored(game::keys::coins), c.coins) << "paid with the final score";
    countUp();
    EXPECT_EQ(stored(game::keys::coins), c.coins) << "and not again by the count-up";
    EXPECT_EQ(score->currentLevel, c.levelAfter) << "the bar ends on the saved level";
}

// In these cases levels 1 to 3 pay a bottle, levels 0, 4 and 5 none, and level n pays 1000 + 50n
// coins. 259 + 741 = 1000 and 2099 + 1 = 2100 land on a threshold, where an off-by-one comparison
// would miss the level.
INSTANTIATE_TEST_SUITE_P(Awards, LevelAwardsTest,
                         ::testing::Values(AwardCase{1000, 100, 1, 0,
                                                     1}, // level 1, no new level: still a bottle
                                           AwardCase{4600, 100, 0, 0, 4},            // level 4: none
                                           AwardCase{0, 3130, 2, 1050 + 1100, 2},    // 0 to 2: levels 1 and 2
                                           AwardCase{2000, 1400, 3, 1100 + 1150, 3}, // 1 to 3
                                           AwardCase{5900, 200, 0, 1250, 5}, // 4 to 5: neither pays a bottle
                                           AwardCase{259, 741, 1, 1050, 1},  // lands exactly on level 1
                                           AwardCase{2099, 1, 2, 1100, 2})); // the last XP before level 2

TEST_F(ScoreManagerTest, ChainCatchesWithinFiveSecondsRaiseTheMultiplier) {
    // Five catches follow, so the sixth violator keeps the day from being won and the chain
    // running to the end of the test.
    startDay({.violators = 6});
    seconds(10);
    catchOne();
    EXPECT_EQ(multiplierShown(), chain(1));
    seconds(2);
    catchOne();
    EXPECT_EQ(multiplierShown(), chain(2));
    seconds(2);
    catchOne();
    EXPECT_EQ(multiplierShown(), chain(3));
    EXPECT_EQ(score->maxMultiplier, 3);

    seconds(1);
    catchOne("Player Collide");
    EXPECT_EQ(multiplierShown(), chain(1)) << "the car's own catch breaks the chain";
    EXPECT_EQ(score->maxMultiplier, 3);
    // One second after the last chain catch, 4 of the 5 s remain. Had the car's catch restarted
    // the window, this would read 5.
    EXPECT_NEAR(score->multiplierTimer, 4, 0.02f) << "and leaves the window running";

    seconds(5);
    catchOne();
    EXPECT_EQ(multiplierShown(), chain(1)) << "6 s after the last chain catch";
    EXPECT_EQ(score->maxMultiplier, 3);
}

// Ten seconds is twice the window, so the second catch gives x2 just because frozen time does not
// count against it.
TEST_F(ScoreManagerTest, ChainWindowStandsStillWhileTimeIsFrozen) {
    startDay({.violators = 3});
    catchOne();
    referee->StopTime();
    seconds(10);
    referee->NormalTime();
    catchOne();
    EXPECT_EQ(score->currentMultiplier, 2);
}

// The history holds a letter per earlier try of the day, and a "T" anywhere in it makes the win a
// replay: "TFT" earns a fifth, "FFF" the full points.
struct EventScoreCase {
    const char* historyBefore;
    int points;
};

class EventScoreTest : public ScoreManagerTest, public ::testing::WithParamInterface<EventScoreCase> {};

TEST_P(EventScoreTest, ReplaysOfAWonDayAddAFifth) {
    const EventScoreCase& c = GetParam();
    save().save(game::keys::ziq2020Enrolled, true);
    save().save(game::keys::ziq2020Score, 50);
    save().save(game::keys::levelProgress(4), std::string(c.historyBefore));
    game::TextNotifier* notifier = nullptr;
    scene([&] {
        auto& object = engine.createObject("Notifier");
        notifier = &object.addComponent<game::TextNotifier>();
        notifier->notificationText = &object.addComponent<engine::Text>();
    });
    startDay({.violators = 1});
    // 1003 is not a multiple of five, so a replay shows that the fraction is dropped: 1003 / 5
    // gives 200. With an empty history the full 1003 is due, so the current win must not count as
    // an earlier one.
    winWorth(1003);

    EXPECT_EQ(stored(game::keys::ziq2020Score), 50 + c.points);
    EXPECT_TRUE(logged("Leaderboards Updated with score: " + std::to_string(c.points)));
    EXPECT_EQ(notifier->notificationText->text(), "ZIQ Leaderboard +" + std::to_string(c.points));
    // The event's submission comes last, after the player's XP and level, and carries the new
    // total, not just the points gained.
    EXPECT_EQ(boards->submissions.back(),
              (game::LeaderboardsManager::Submission{"ZIQCompete2020", 50 + c.points}));
    EXPECT_FALSE(logged("Submission to leaderboards failed"));
}

INSTANTIATE_TEST_SUITE_P(EventScore, EventScoreTest,
                         ::testing::Values(EventScoreCase{"", 1003}, EventScoreCase{"FFF", 1003},
                                           EventScoreCase{"T", 200}, EventScoreCase{"TFT", 200}));

TEST_F(ScoreManagerTest, PlayersOutsideTheEventAddNothing) {
    startDay({.violators = 1});
    winWorth(1000);
    EXPECT_FALSE(save().exists(game::keys::ziq2020Score));
    EXPECT_FALSE(logged("Leaderboards Updated"));
    // The two are PlayerXP and LevelReached, which are submitted whether or not the player is
    // enrolled.
    EXPECT_EQ(boards->submissions.size(), 2u);
}

TEST_F(ScoreManagerTest, MissingLeaderboardIsLoggedButCostsNeitherTheEventScoreNorTheCountUp) {
    save().save(game::keys::ziq2020Enrolled, true);
    startDay({.violators = 1});
    // Destroys the object that boards points to, so the rest of the test reads the save, the log
    // and the panel instead.
    engine.destroy(boards->gameObject());
    winWorth(1000);
    EXPECT_TRUE(logged("Submission to leaderboards failed"));
    EXPECT_EQ(stored(game::keys::ziq2020Score), 1000);
    countUp();
    EXPECT_EQ(score->winScoreText->text(), "1000 XP");
}

struct RewardCase {
    int level;
    std::vector<std::string> amounts; // the items' texts, "" for a hidden one
};

class LevelRewardTest : public ScoreManagerTest, public ::testing::WithParamInterface<RewardCase> {};

// Calls the panel's reward step directly, without a win. The shown rewards are cleared first so
// that the items belong to the given level alone, and the missing coins key proves that showing
// them pays nothing.
TEST_P(LevelRewardTest, LevelReachedShowsItsRewardsAlreadyPaid) {
    const RewardCase& c = GetParam();
    startDay({});
    score->currentLevel = c.level;
    score->clearNextLevelShownRewards();
    score->GetBonuses();
    std::vector<std::string> amounts;
    for (const Item& item : rewardItems())
        amounts.push_back(item.amount);
    EXPECT_EQ(amounts, c.amounts);
    EXPECT_FALSE(save().exists(game::keys::coins)) << "the final score paid them";
}

// The first amount is 1000 + 50 x level: 1500 at level 10, 1750 at level 15. Levels 10, 14 and 19
// add a second item of the same amount, levels 1 and 11 a bottle, and level 15 nothing more.
INSTANTIATE_TEST_SUITE_P(
    Rewards, LevelRewardTest,
    ::testing::Values(RewardCase{10, {"1500", "1500"}}, RewardCase{14, {"1700", "1700"}},
                      RewardCase{19, {"1950", "1950"}}, RewardCase{11, {"1550", "Sanitizer"}},
                      RewardCase{15, {"1750"}}, RewardCase{1, {"1050", "Sanitizer"}}));

// Totals at the largest int and levels far out of range, as a hand-edited or damaged save may hold
// them: nothing overflows (the sanitizer run checks), counts stay at their largest, and the
// stored level is brought back into range before any loop runs over the levels.
TEST_F(ScoreManagerTest, TotalsAtTheirLargestAndLevelsOutOfRangeStaySane) {
    for (const int storedLevel : {INT_MIN, INT_MAX}) {
        SCOPED_TRACE(storedLevel);
        save().clear();
        for (const auto* key : {&game::keys::xp, &game::keys::coins, &game::keys::availableSanitizer,
                                &game::keys::ziq2020Score})
            save().save(*key, INT_MAX);
        save().save(game::keys::currentLevel, storedLevel);
        save().save(game::keys::requiredXP, INT_MIN);
        save().save(game::keys::ziq2020Enrolled, true);

        // Leaves the previous pass's day before a new one is built. The scene just added is the
        // last in the list, so its index is count() - 1 however many came before it.
        engine.sceneList().add("day", [](engine::Engine&) {});
        engine.loadScene(engine.sceneList().count() - 1);
        frames(1);
        startDay({.violators = 1});
        catchOne();
        countUp();

        // With the spans above this is level 6544, which starts at 2,147,413,600; level 6545 would
        // start at 2,148,069,000, more than an int can hold.
        const int highest = ScoreManager::CalculateLevelFromXP(INT_MAX);
        EXPECT_EQ(stored(game::keys::xp), INT_MAX);
        EXPECT_EQ(stored(game::keys::currentLevel), highest);
        EXPECT_GE(stored(game::keys::requiredXP), 0);
        for (const auto* key : {&game::keys::coins, &game::keys::availableSanitizer, &game::keys::ziq2020Score})
            EXPECT_EQ(stored(*key), INT_MAX) << key->name();
        EXPECT_GE(score->currentLevel, 0);
        // The panel's own level may run one past the highest saved level, but no further.
        EXPECT_LE(score->currentLevel, highest + 1);
    }
    // A total that would not fit stops at INT_MAX, and a level below zero has the span of level 0.
    EXPECT_EQ(ScoreManager::CalculateXPFromLevel(INT_MAX), INT_MAX);
    EXPECT_EQ(ScoreManager::GetLevelMaxXP(INT_MIN), 1000);
}

struct PreviewCase {
    int level;
    std::vector<Item> preview;
};

class PreviewTest : public ScoreManagerTest, public ::testing::WithParamInterface<PreviewCase> {};

// "Rewards of the next level": what the level after the player's own pays, its bottle only when it
// pays one, and the cure point only up to level 20.
TEST_P(PreviewTest, PreviewShowsTheNextLevelsRewards) {
    const PreviewCase& c = GetParam();
    storeProgress(ScoreManager::CalculateXPFromLevel(c.level));
    startDay({.violators = 1});
    // Ten points from a level's exact start never reach the next level, so what the panel ends on
    // is the preview and not a reward just earned.
    winWorth(10);
    countUp();
    EXPECT_EQ(rewardItems(), c.preview) << "at level " << c.level;
}

// Each preview belongs to the level after the given one: from 3 it shows level 4's 1000 + 50 x 4 =
// 1200 coins. The item with a picture and no text is the cure point; it appears for level 20 but
// not for level 22.
INSTANTIATE_TEST_SUITE_P(Preview, PreviewTest,
                         ::testing::Values(PreviewCase{0, {{"1050", true}, {"", true}, {"Sanitizer", false}}},
                                           PreviewCase{3, {{"1200", true}, {"", true}}}, // level 4: no bottle
                                           PreviewCase{19, {{"2000", true}, {"", true}}},
                                           PreviewCase{21, {{"2100", true}, {"Sanitizer", false}}}));

} // namespace
