/*
 * Checks the trace of a day, its event entries and driven distances, and the text form of
 * analytics parameters. The fixture moves the car and steps frames so that distance adds up; a
 * trace call then closes the stretch and starts the next at zero. The finished strings go out with
 * the event that ends the day.
 */
#include "game/patrol/PrintAnalytics.hpp"
#include "game/patrol/RulesFixture.hpp"

#include <gtest/gtest.h>

namespace {

class LevelProgressEventsTest : public patroltest::RulesFixture {
protected:
    // The frame after the move is needed for the trace to notice the new position.
    void driveTo(float x, float y) {
        car->transform().setPosition({x, y, 0});
        frames(1);
    }
};

TEST_F(LevelProgressEventsTest, EntriesCarryTheCountdownsWholeSecondsAndTheDistanceBeforeThem) {
    startDay({.startTime = 100});
    driveTo(12.34f, 0);
    timer->CurrentTime = 87.9f;
    trace->AddProgress("d");
    trace->AddProgress("x"); // no driving in between
    driveTo(12.34f, 3);
    // From (12.34, 3) to (16.34, 6) is 4 across and 3 up, so 5 units. With the 3 before it the
    // stretch is 8, written in tenths as "80"; the first stretch of 12.34 is cut to "123".
    driveTo(16.34f, 6); // 3 then 5 units
    trace->UsedCheckpoint(3.7f, -2.2f);
    // Minus half a second is cut towards zero, so the entry reads "s0" without a sign.
    timer->CurrentTime = -0.5f; // time has just run out
    trace->AddProgress("s");

    EXPECT_EQ(trace->progress, "d87 x87 u3,-2 s0 ");
    EXPECT_EQ(trace->distTravProgress, "123 0 80 0 ");
}

TEST_F(LevelProgressEventsTest, DistanceCountsOnlyWhatWasDrivenFromTheStart) {
    buildDay({});
    car->transform().setPosition({5, 5, 0}); // placed before the day starts: not driven
    frames(2);
    trace->RecordDistanceTravelled();
    EXPECT_EQ(trace->distTravProgress, "0 ");
}

TEST_F(LevelProgressEventsTest, TracesTravelWithTheDaysEndEvent) {
    startDay({.violators = 1, .startTime = 50});
    driveTo(2, 0);
    trace->AddProgress("d");
    catchOne("Player Collide");
    const auto* complete = event("Level4Complete");
    ASSERT_NE(complete, nullptr);
    // In the win event these two sit at positions 1 and 2, unlike in the loss event. The 2 units
    // driven appear as "20 ".
    EXPECT_EQ(complete->parameters.at(1), (std::pair<std::string, engine::AnalyticsValue>{"Events", "d49 "}));
    EXPECT_EQ(complete->parameters.at(2),
              (std::pair<std::string, engine::AnalyticsValue>{"Distance", "20 "}));
}

// Needs no engine, since format is static. The second case lists b before a to show that nothing
// is sorted, and its empty name still leaves the line break.
TEST(PrintAnalytics, ParametersInTheSendersOrderEachClosedByACommaAndASpace) {
    struct Case {
        engine::AnalyticsParameters parameters;
        std::string name, line;
    };
    const Case cases[] = {
        {{{"NPCRemaining", 2}, {"MaxMultiplier", 1}},
         "Level3Lost",
         "Level3Lost\n\"NPCRemaining\": \"2\", \"MaxMultiplier\": \"1\", "},
        {{{"b", true}, {"a", false}, {"t", std::string("u3,-2 ")}},
         "",
         "\n\"b\": \"True\", \"a\": \"False\", \"t\": \"u3,-2 \", "},
        {{}, "Empty", "Empty\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::PrintAnalytics::format(c.parameters, c.name), c.line);
}

} // namespace
