#include "engine/core/SimulatedClock.hpp"

#include "engine/core/Engine.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

// A headless run's calendar moves with the frames, real seconds only, whatever the time scale.
TEST(SimulatedClockTest, FollowsTheSteppedRealTime) {
    const engine::DateTime start = engine::DateTime::fromParts(2020, 5, 1, 9, 30, 0, 0, 330);
    auto clock = std::make_shared<engine::SimulatedClock>(start);
    engine::Engine engine(engine::EngineSettings{{}, 1, nullptr, clock, {}});
    EXPECT_EQ(engine.clock().now(), start) << "a clock that follows nothing stands at its start";
    clock->follow(engine.time());
    engine.setTimeScale(0);
    engine.runFrames(90, 1.0f / 30);
    EXPECT_NEAR(engine.clock().now().secondsSince(start), 3, 1e-4);
    EXPECT_EQ(engine.clock().now().offsetMinutes(), 330);
}

} // namespace
