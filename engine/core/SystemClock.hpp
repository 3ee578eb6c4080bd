#pragma once

#include "engine/core/WallClock.hpp"

namespace engine {

// The machine's clock, in the local time zone the C library reports (TZ or the system's zone).
class SystemClock final : public WallClock {
public:
    DateTime now() const override;
    DateTime startOfDay(const DateTime& day) const override;
};

} // namespace engine
