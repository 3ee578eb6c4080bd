/*
 * Checks the conversion to local time and the first instant of a day, through LocalZone and
 * through clocks, while a scoped TimeZone object sets the zone.
 */
#include "engine/core/LocalZone.hpp"

#include "engine/core/SystemClock.hpp"
#include "support/ZoneClock.hpp"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using engine::LocalZone;

TEST(LocalZone, AnInstantReadsInTheZoneTzNames) {
    const test::TimeZone kolkata("Asia/Kolkata");
    test::ZoneClock clock;
    // 20:00 UTC plus 5:30 is 01:30 on the next day, so the date has to move too.
    clock.setUtc(DateTime::fromParts(2024, 5, 1, 20, 0, 0, 0, 0));
    EXPECT_EQ(clock.now().toString(), "2024-05-02T01:30:00.0000000+05:30");
    EXPECT_EQ(LocalZone::at(0).toString(), "1970-01-01T05:30:00.0000000+05:30");
}

TEST(LocalZone, TheStartOfADayIsMidnightOrWhereAClockChangeSkipsIt) {
    struct Case {
        const char* zone;
        int year, month, day;
        const char* start;
    };
    // In the Havana row for March and the Santiago row the clock jumps from 00:00 to 01:00, so the
    // day begins at 01:00 with the new offset. In the Havana row for November the earlier of two
    // midnights counts, the one at -04:00.
    const Case cases[] = {
        {"Asia/Kolkata", 2024, 5, 1, "2024-05-01T00:00:00.0000000+05:30"},
        {"Europe/London", 2024, 3, 31, "2024-03-31T00:00:00.0000000+00:00"}, // changes at 01:00
        {"Europe/London", 2024, 7, 1, "2024-07-01T00:00:00.0000000+01:00"},
        {"America/Havana", 2024, 3, 10, "2024-03-10T01:00:00.0000000-04:00"}, // 00:00 never comes
        {"America/Santiago", 2024, 9, 8, "2024-09-08T01:00:00.0000000-03:00"},
        {"America/Havana", 2024, 11, 3, "2024-11-03T00:00:00.0000000-04:00"}, // 00:59 comes twice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        const test::TimeZone zone(c.zone);
        EXPECT_EQ(LocalZone::startOfDay(c.year, c.month, c.day).toString(), c.start);
        const engine::SystemClock system;
        EXPECT_EQ(system.startOfDay(DateTime::fromParts(c.year, c.month, c.day, 15)).toString(), c.start);
    }
}

} // namespace
