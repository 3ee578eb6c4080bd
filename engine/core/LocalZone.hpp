#pragma once

#include "engine/core/DateTime.hpp"

#include <cstdint>

namespace engine {

// The machine's time zone as the C library knows it: TZ when set, else the system's zone, with
// its daylight-saving rules. The standard library here has no time-zone database, so this is
// the one place that asks the C library (localtime_r, mktime) about local time.
class LocalZone {
public:
    // The instant `unixTicks` (ticks since 1970-01-01T00:00Z) as a local date and time, with the
    // offset in force at that instant.
    static DateTime at(std::int64_t unixTicks);

    // The first valid local time of a calendar date, with the offset in force then: midnight,
    // or, where a clock change skips midnight, the moment the day begins after the gap.
    static DateTime startOfDay(int year, int month, int day);
};

} // namespace engine
