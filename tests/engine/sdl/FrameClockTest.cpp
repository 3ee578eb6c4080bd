#include "engine/sdl/FrameClock.hpp"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;
using namespace std::chrono_literals;

namespace {

// A clock that moves only when told to, and notes every sleep instead of sleeping.
struct FakeTime {
    FrameClock::Clock::time_point now{};
    std::vector<FrameClock::Clock::duration> sleeps; // from the start of time
    FrameClock::Source source() {
        return {[this] { return now; },
                [this](FrameClock::Clock::time_point until) {
                    sleeps.push_back(until.time_since_epoch());
                    now = until;
                }};
    }
};

TEST(FrameClockTest, StepsAreRealTimeClampedToTheLongestStep) {
    FakeTime time;
    FrameClock clock(0.1f, time.source());
    time.now += 16ms;
    EXPECT_NEAR(clock.tick(), 0.016f, 1e-6f);
    time.now += 5s; // a stall
    EXPECT_FLOAT_EQ(clock.tick(), 0.1f);
}

TEST(FrameClockTest, WaitsOutTheRestOfEachFrameAndStartsAfreshWhenFarBehind) {
    FakeTime time;
    FrameClock clock(0.1f, time.source());
    clock.tick();
    time.now += 4ms; // the frame's work
    clock.waitForNextFrame(50);
    time.now += 30ms; // a slow frame: already 10 ms late for its slot at 40 ms
    clock.waitForNextFrame(50);
    time.now += 100ms; // far behind: no sprint to catch up
    clock.waitForNextFrame(50);
    time.now += 5ms;
    clock.waitForNextFrame(50);
    clock.waitForNextFrame(0); // as fast as possible
    ASSERT_EQ(time.sleeps.size(), 2u);
    EXPECT_EQ(time.sleeps[0], 20ms);
    EXPECT_EQ(time.sleeps[1], 170ms); // 150 ms was taken as due, the next frame 20 ms on
}

} // namespace
