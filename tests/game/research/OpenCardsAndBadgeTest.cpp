// Which research cards are open, and the lab's attention badge that reads only those.
#include "engine/core/ManualClock.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/PatrolFixture.hpp"
#include "game/research/OpenCards.hpp"
#include "game/research/ResearchNotification.hpp"

#include <limits>

namespace {

using game::OpenCards;
namespace keys = game::keys;

// In the event the expected counts fit (level + 1) / 5 in whole numbers, held to the cap and to
// the number of questions: level 9 gives 10 / 5 = 2, level 4 gives 1 and level 3 gives 0. A cap of
// 0 opens nothing.
TEST(OpenCardsTest, CardsOpenOnePerLevelOrEveryFiveInTheEvent) {
    struct Case {
        const char* what;
        int level, questions;
        bool event;
        int cap, open;
    };
    // Adding one to this level would overflow an int, so the huge-level cases fail if the count is
    // worked out carelessly.
    constexpr int big = std::numeric_limits<int>::max();
    for (const Case& c : {
             Case{"level 0 opens nothing", 0, 20, false, 0, 0},
             Case{"level 3 opens three", 3, 20, false, 0, 3},
             Case{"a level past the questions opens them all", 25, 20, false, 0, 20},
             Case{"a huge level", big, 20, false, 0, 20},
             Case{"a negative level (a corrupt save)", -7, 20, false, 0, 0},
             Case{"event without a cap", 30, 20, true, 0, 0},
             Case{"event at level 9, cap 5", 9, 20, true, 5, 2},
             Case{"event at level 4 opens the first", 4, 20, true, 5, 1},
             Case{"event at level 3 opens none", 3, 20, true, 5, 0},
             Case{"event capped", 100, 20, true, 5, 5},
             Case{"event cap past the questions", 100, 3, true, 50, 3},
             Case{"event at a huge level", big, 20, true, big, 20},
         })
        EXPECT_EQ(OpenCards::count(c.level, c.questions, c.event, c.cap), c.open) << c.what;
}

// Holds the clock in a base class of its own. Bases are built in the order they are listed, so the
// clock exists before PatrolFixture's constructor receives it; a plain member of BadgeTest would
// be built too late.
struct BadgeClock {
    std::shared_ptr<engine::ManualClock> clock =
        std::make_shared<engine::ManualClock>(engine::DateTime::fromParts(2020, 5, 1, 9, 0, 0));
};

class BadgeTest : protected BadgeClock, public patroltest::PatrolFixture {
protected:
    BadgeTest() : PatrolFixture(BadgeClock::clock) {}

    // The badge has made its first check when this returns, so saves meant for that check come
    // before the call. Later saves show only after the next check.
    void buildBadge(int questions) {
        scene([&] {
            engine::GameObject& door = engine.createObject("ResearchButton");
            dot = &engine.createObject("ResearchBadge", &door.transform());
            dot->setActive(false);
            badge = &door.addComponent<game::ResearchNotification>();
            badge->toEnableOnNotify = {dot};
            badge->questionCount = questions;
        });
        frames(1);
    }
    bool lit() const { return dot->activeSelf(); }

    engine::GameObject* dot = nullptr;
    game::ResearchNotification* badge = nullptr;
};

TEST_F(BadgeTest, LightsForAnOpenUnsolvedCardAndGoesOutWhenAllAreSolved) {
    // Level 2 opens cards 0 and 1. Card 0 is solved, so only card 1 can light the badge.
    save().save(keys::currentLevel, 2);
    save().save(keys::questionTries(0), -1);
    save().save(keys::questionTries(1), 3); // failed three times, still open
    buildBadge(10);
    EXPECT_TRUE(lit());
    save().save(keys::questionTries(1), -4);
    // Checks are two seconds apart; 2.1 s is enough for one more.
    seconds(2.1f);
    EXPECT_FALSE(lit()) << "nothing left to do in the lab";
}

TEST_F(BadgeTest, StaysOutWithNothingOpen) {
    buildBadge(10);
    EXPECT_FALSE(lit());
}

TEST_F(BadgeTest, LightsWhenAResearchWaitsForItsAnswerNotWhileItRuns) {
    save().save(keys::currentLevel, 1);
    // The one open card is solved, so the light can only come from the research.
    save().save(keys::questionTries(0), -1);
    save().save(keys::researchEndTime, clock->now().addSeconds(3));
    buildBadge(10);
    EXPECT_FALSE(lit());
    // Brings the clock exactly to the end time, which already counts as finished. The frames after
    // it give the badge its next check.
    clock->advanceSeconds(3);
    seconds(2.1f);
    EXPECT_TRUE(lit());
}

TEST_F(BadgeTest, AHugeLevelReadsOnlyTheLabsOwnQuestions) {
    save().save(keys::currentLevel, std::numeric_limits<int>::max());
    for (int p = 0; p < 5; ++p)
        save().save(keys::questionTries(p), -1);
    // Drops what was logged so far, so the count below covers only the badge's own reading.
    capture->clear();
    buildBadge(5);
    EXPECT_FALSE(lit());
    EXPECT_EQ(loggedCount("Q5tries"), 0u) << "no key past the lab's questions is read";
}

TEST_F(BadgeTest, OneCheckEveryTwoSecondsHoweverOftenItIsShown) {
    save().save(keys::currentLevel, 1);
    buildBadge(3);
    // Showing the badge again must not start a second round of checks beside the first. The log is
    // cleared after this loop, so checks made during it are not counted.
    for (int i = 0; i < 5; ++i) {
        badge->gameObject().setActive(false);
        badge->gameObject().setActive(true);
    }
    capture->clear();
    seconds(4.05f);
    // Question 0 has no saved tries, so each check logs the missing key once, and counting that
    // line counts the checks.
    EXPECT_EQ(loggedCount("Save key \"Q0tries\" not found"), 2u) << "two checks in four seconds";
}

TEST_F(BadgeTest, EventRulesWhenEnrolled) {
    save().save(keys::ziq2020Enrolled, true);
    // Level 3 would open three cards under the ordinary rules, so a dark badge here shows that the
    // event's rules are in force.
    save().save(keys::currentLevel, 3);
    save().save(keys::ziq2020MaxRemoteResearch, 5);
    buildBadge(10);
    EXPECT_FALSE(lit()) << "the first event card opens at level 4";
    save().save(keys::currentLevel, 4);
    seconds(2.1f);
    EXPECT_TRUE(lit());
}

} // namespace
