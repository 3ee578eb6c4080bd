#pragma once

#include "engine/core/Time.hpp"
#include "engine/core/WallClock.hpp"

namespace engine {

// The calendar clock of a headless run: the real date and time the run began, plus the real
// seconds its frames have stepped. Anything tied to the wall clock (a research that ends at a
// saved time, an answer's deadline) then runs at the pace of the simulation, so a scripted run
// can wait out a timer in a fixed number of frames, however fast the machine steps them.
class SimulatedClock final : public WallClock {
public:
    explicit SimulatedClock(DateTime start) : start_(start) {}

    // The frame clock to follow (the engine's); until then the clock stands at its start.
    void follow(const Time& time) { time_ = &time; }

    DateTime now() const override { return time_ ? start_.addSeconds(time_->unscaledTime) : start_; }

private:
    DateTime start_;
    const Time* time_ = nullptr;
};

} // namespace engine
