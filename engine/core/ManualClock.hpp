#pragma once

#include "engine/core/WallClock.hpp"

namespace engine {

// A clock that stands still until told otherwise, for tests of anything that reads the date.
class ManualClock final : public WallClock {
public:
    explicit ManualClock(DateTime start = {}) : now_(start) {}

    DateTime now() const override { return now_; }
    void set(DateTime value) { now_ = value; }
    void advanceSeconds(double seconds) { now_ = now_.addSeconds(seconds); }

private:
    DateTime now_;
};

} // namespace engine
