#pragma once

#include "engine/core/DateTime.hpp"

namespace engine {

// The calendar clock: the local date and time now. Injected so that tests can set the hour.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime now() const = 0;

    // The first valid local time of the calendar date of `day` (as `day` reads it) in this
    // clock's zone: midnight, or where a clock change skips midnight, the moment the day begins.
    // A clock that knows no zone rules keeps the offset `day` carries.
    virtual DateTime startOfDay(const DateTime& day) const { return day.date(); }
};

} // namespace engine
