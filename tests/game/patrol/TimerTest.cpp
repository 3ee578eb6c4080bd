/*
 * Checks the day's countdown: what the clock shows, when its picture changes or flickers, when it
 * vibrates, and how it stops. Tests either set the time left directly and run one frame, or let
 * seconds pass, then read the labels, the recorded pulses and the referee. Those that need the
 * frozen phase or extra timer fields call buildDay and release time themselves.
 */
#include "game/patrol/RulesFixture.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class TimerTest : public patroltest::RulesFixture {
protected:
    // Puts the countdown at `secondsLeft` after the next frame.
    void frameEndingAt(float secondsLeft) {
        // The coming frame takes dt off again, so the components see secondsLeft up to float
        // rounding. Time must be running for this to hold.
        timer->CurrentTime = secondsLeft + dt;
        frames(1);
    }
    int pulsesOf(std::int64_t ms) {
        const auto all = vibrations();
        return static_cast<int>(std::count(all.begin(), all.end(), ms));
    }
};

TEST_F(TimerTest, StartLabelsShowTheDayAndTheClockCountsDownFromTheFirstFrame) {
    buildDay({.startTime = 90});
    EXPECT_EQ(startLabel->text(), "");
    frames(1);
    EXPECT_EQ(startLabel->text(), "90s.");
    // A started second still counts: the clock reads the day's full 1:30 until a second is gone.
    EXPECT_EQ(timerText->text(), "1:30");
}

// Seconds are counted up, so the clock reaches 0:00 only when the time is up.
TEST_F(TimerTest, ClockShowsMinutesAndTwoDigitSeconds) {
    struct Case {
        float left;
        const char* shown;
    };
    startDay({.startTime = 200});
    // 75.9 s rounds up to 76, shown as 1:16, and 0.4 s still shows 0:01. The negative value has to
    // stay last, because running out of time ends the day.
    for (const Case& c :
         {Case{75.9f, "1:16"}, Case{9.5f, "0:10"}, Case{130.2f, "2:11"}, Case{0.4f, "0:01"}, Case{-0.01f, "0:00"}}) {
        frameEndingAt(c.left);
        EXPECT_EQ(timerText->text(), c.shown) << c.left;
    }
}

TEST_F(TimerTest, CountdownStandsStillWhileTimeIsFrozen) {
    buildDay({.startTime = 30});
    // Lets the day start and freeze itself. The value is read after that, so a frame counted
    // before the freeze does not disturb the comparison.
    frames(2);
    const float frozenAt = timer->CurrentTime;
    seconds(5);
    EXPECT_EQ(timer->CurrentTime, frozenAt);
    referee->NormalTime();
    seconds(5);
    EXPECT_NEAR(timer->CurrentTime, frozenAt - 5, 0.01f);
}

TEST_F(TimerTest, PictureFlickersInTheFirstHalfOfEachSecondBelowTheThreshold) {
    struct Case {
        float left;
        bool flickerColour;
        bool flickering;
    };
    startDay({.startTime = 60, .flickerBelow = 10});
    clock->setColor(engine::Color::white());
    timer->normalColor = engine::Color::white();
    timer->flickerColor = engine::Color::red();
    // The first half of a counted-down second is the one with a fraction above .5: 4.7 is red and
    // 4.3 is not, though both are in the flicker phase. 12.7 has a high fraction but lies above
    // the threshold of 10.
    for (const Case& c : {Case{12.7f, false, false}, Case{4.7f, true, true}, Case{4.3f, false, true},
                          Case{9.9f, true, true}, Case{0.2f, false, true}}) {
        frameEndingAt(c.left);
        EXPECT_EQ(clock->color() == engine::Color::red(), c.flickerColour) << c.left;
        EXPECT_EQ(timer->flickering, c.flickering) << c.left;
    }
}

TEST_F(TimerTest, LastMatchingPictureWins) {
    buildDay({.startTime = 60});
    const auto early = engine::Sprite::shapes("clock-30", {});
    const auto late = engine::Sprite::shapes("clock-10", {});
    // Has to be set before the first frames, hence buildDay instead of startDay. At 25 s just the
    // 30 s entry matches; at 8 s both do and the later entry wins. At 40 s the picture is still
    // the default sprite.
    timer->timerImageControl = {{early, 30}, {late, 10}};
    frames(2);
    referee->NormalTime();
    struct Case {
        float left;
        const engine::Sprite* shown;
    };
    const engine::Sprite none;
    for (const Case& c : {Case{40, &none}, Case{25, &early}, Case{8, &late}}) {
        frameEndingAt(c.left);
        EXPECT_EQ(clock->sprite(), *c.shown) << c.left;
    }
}

TEST_F(TimerTest, FlickerPhaseVibratesOnceASecondUntilTheDayEnds) {
    // Not a whole number of frames, so no frame lands exactly on a second.
    startDay({.startTime = 5.005f, .flickerBelow = 3});
    // Leaves about 3.1 s, just above the threshold of 3; the next 0.2 s crosses it to about 2.9 s.
    seconds(1.9f);
    EXPECT_EQ(pulsesOf(100), 0);
    seconds(0.2f);
    EXPECT_EQ(pulsesOf(100), 1) << "the first pulse comes as the phase begins";
    seconds(4);
    EXPECT_EQ(pulsesOf(100), 3) << "at 3, 2 and 1 s left; the loss at 0 stops them";
    EXPECT_EQ(vibrations().back(), 250);
    EXPECT_TRUE(referee->lost);
}

TEST_F(TimerTest, RunningOutOnACatchDayLosesOnTime) {
    startDay({.startTime = 2});
    seconds(2.5f);
    EXPECT_TRUE(timer->TimeUp);
    EXPECT_TRUE(referee->lost);
    EXPECT_EQ(reasonLabel->text(), "You ran out of time!");
    EXPECT_EQ(stored(game::keys::totalLooseByTime), 1);
    EXPECT_EQ(stored(game::keys::totalLooseByDie), 0);
    // The time is left slightly below zero by the frame that ended the day; it is not reset to 0.
    EXPECT_LT(timer->CurrentTime, 0);
}

TEST_F(TimerTest, DayWonAt12SecondsKeepsTheClockThereAndNeverVibratesAgain) {
    startDay({.violators = 1, .startTime = 14.5f, .flickerBelow = 15});
    seconds(2.2f);
    catchOne();
    const int pulses = pulsesOf(100);
    // The threshold of 15 lies above the start time, so the phase begins at once: one pulse then,
    // and two more within the 2.2 s.
    EXPECT_EQ(pulses, 3);
    EXPECT_EQ(timerText->text(), "0:13"); // 12.3 s left: the thirteenth second has begun
    seconds(20);
    EXPECT_EQ(timerText->text(), "0:13");
    EXPECT_EQ(pulsesOf(100), pulses);
    EXPECT_FALSE(referee->lost);
}

TEST_F(TimerTest, ForcedTimeUpStopsTheCountdownWhereItIs) {
    startDay({.startTime = 30});
    seconds(1);
    timer->ForceTimeUp();
    const float stoppedAt = timer->CurrentTime;
    // Longer than the 29 s that were left, so a countdown still running would have lost the day by
    // now.
    seconds(40);
    EXPECT_EQ(timer->CurrentTime, stoppedAt);
    EXPECT_FALSE(referee->lost);
}

} // namespace
