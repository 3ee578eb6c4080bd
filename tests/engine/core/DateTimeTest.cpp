/*
 * Checks DateTime, a local date and time with a UTC offset in minutes and a resolution of
 * 1/10,000,000 s, and the two clocks that hand it out. Text form and parsing are tested against
 * each other, then refusals, comparison, arithmetic and local midnight. Comparison goes by instant
 * and ignores the offset, so tests that care about the offset compare text or read it separately.
 * The system clock test changes the process time zone for a moment and puts it back.
 */
#include "engine/core/DateTime.hpp"

#include "engine/core/ManualClock.hpp"
#include "engine/core/SystemClock.hpp"

#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using engine::DateTime;

struct Formatted {
    DateTime value;
    const char* text;
};

TEST(DateTime, FormatsInRoundTripFormAndParsesBack) {
    // The last two arguments are the ticks within the second and the offset in minutes. One tick
    // prints as .0000001, and -570 minutes prints as -09:30 because 9 × 60 + 30 = 570.
    const Formatted cases[] = {
        {DateTime::fromParts(2020, 5, 1, 9, 30, 0, 0, 330), "2020-05-01T09:30:00.0000000+05:30"},
        {DateTime::fromParts(1999, 12, 31, 23, 59, 59, 1234567, -300), "1999-12-31T23:59:59.1234567-05:00"},
        {DateTime::fromParts(2024, 2, 29, 0, 0, 0, 1, -570), "2024-02-29T00:00:00.0000001-09:30"},
        {DateTime::fromParts(9999, 12, 31, 23, 59, 59, 9999999, 840), "9999-12-31T23:59:59.9999999+14:00"},
        {DateTime{}, "0001-01-01T00:00:00.0000000+00:00"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.toString(), text);
        const std::optional<DateTime> parsed = DateTime::parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->toString(), text);
        // Comparing the two values with == would not notice a lost offset, since equality looks at
        // the instant alone.
        EXPECT_EQ(parsed->offsetMinutes(), value.offsetMinutes()) << text;
    }
}

TEST(DateTime, ParsesZuluAndShortFractions) {
    EXPECT_EQ(DateTime::parse("2020-05-01T04:00:00Z")->toString(), "2020-05-01T04:00:00.0000000+00:00");
    // A short fraction is filled with zeros on the right up to seven digits, so .5 is 5,000,000
    // ticks and not 5.
    EXPECT_EQ(DateTime::parse("2020-05-01T04:00:00.5Z")->subsecondTicks(), 5'000'000);
    EXPECT_EQ(DateTime::parse("2020-05-01T04:00:00.123+01:00")->subsecondTicks(), 1'230'000);
    // The sign covers both parts of the offset: -02:15 is -(2 × 60 + 15) = -135 minutes.
    const DateTime parts = *DateTime::parse("2021-03-04T05:06:07.0000008-02:15");
    EXPECT_EQ((std::array{parts.year(), parts.month(), parts.day(), parts.hour(), parts.minute(),
                          parts.second(), parts.offsetMinutes()}),
              (std::array{2021, 3, 4, 5, 6, 7, -135}));
    EXPECT_EQ(parts.subsecondTicks(), 8);
}

TEST(DateTime, RefusesTextThatIsNotADateTime) {
    for (const char* text : {
             "", "2020-05-01",
             "2020-05-01T09:30:00",                // no offset
             "2020-05-01 09:30:00+00:00",          // blank instead of T
             "2020-13-01T09:30:00+00:00",          // month 13
             "2021-02-29T09:30:00+00:00",          // not a leap year
             "2020-05-01T24:00:00+00:00",          // hour 24
             "2020-05-01T09:60:00+00:00",          // minute 60
             "2020-05-01T09:30:00.+00:00",         // dot without digits
             "2020-05-01T09:30:00.12345678+00:00", // eight fraction digits
             "2020-05-01T09:30:00+15:00",          // offset beyond 14 h
             "2020-05-01T09:30:00+05:60",          // offset minute 60
             "2020-05-01T09:30:00+0530",           // offset without colon
             "2020-05-01T09:30:00Zjunk",           // trailing text
             "0000-01-01T00:00:00Z",               // year 0
         }) {
        EXPECT_FALSE(DateTime::parse(text)) << text;
    }
    // Bad text gives an empty optional, but bad parts throw. February 2020 has 29 days, so the
    // 30th is refused even in a leap year.
    EXPECT_THROW(DateTime::fromParts(2020, 2, 30), std::invalid_argument);
}

TEST(DateTime, ComparesByInstantWhateverTheOffset) {
    // 09:30 less 5:30 is 04:00 UTC, the same instant as the next value. New York's 00:00:01 plus 4
    // hours is one second later.
    const DateTime india = *DateTime::parse("2020-05-01T09:30:00+05:30");
    const DateTime utc = *DateTime::parse("2020-05-01T04:00:00Z");
    const DateTime newYork = *DateTime::parse("2020-05-01T00:00:01-04:00");
    EXPECT_EQ(india, utc);
    EXPECT_LT(utc, newYork); // 04:00:01Z
    EXPECT_GT(newYork, india);
    EXPECT_DOUBLE_EQ(newYork.secondsSince(india), 1.0);
    EXPECT_DOUBLE_EQ(india.secondsSince(newYork), -1.0);
}

TEST(DateTime, AddsSecondsAndDaysAcrossMonthsYearsAndLeapDays) {
    const DateTime start = DateTime::fromParts(2020, 2, 28, 23, 59, 30, 0, -300);
    EXPECT_EQ(start.addSeconds(45).toString(), "2020-02-29T00:00:15.0000000-05:00");
    EXPECT_EQ(start.addDays(2).toString(), "2020-03-01T23:59:30.0000000-05:00");
    // 28 days back from 28 February is 31 January, and 31 more reach 31 December, so -59 also
    // crosses the year.
    EXPECT_EQ(start.addDays(-59).toString(), "2019-12-31T23:59:30.0000000-05:00");
    EXPECT_EQ(start.addSeconds(0.25).subsecondTicks(), 2'500'000);
    EXPECT_DOUBLE_EQ(start.addSeconds(90.5).secondsSince(start), 90.5);
    EXPECT_DOUBLE_EQ(start.addDays(1).secondsSince(start), 86'400.0);
}

TEST(DateTime, DateIsLocalMidnightWithTheSameOffset) {
    EXPECT_EQ(DateTime::parse("2020-05-01T23:59:59.9999999+05:30")->date().toString(),
              "2020-05-01T00:00:00.0000000+05:30");
    // 02:00 local on 1 May is still 30 April in UTC; the local day is what counts.
    EXPECT_EQ(DateTime::parse("2020-05-01T02:00:00+05:30")->date().toString(),
              "2020-05-01T00:00:00.0000000+05:30");
    // The instant is 02:00 UTC on 1 January 1970, but the local day is 31 December 1969. Local
    // time is then 6 hours before the Unix epoch, so the day has to be rounded down, not towards
    // zero.
    EXPECT_EQ(DateTime::parse("1969-12-31T18:00:00-08:00")->date().toString(),
              "1969-12-31T00:00:00.0000000-08:00");
}

// A fixed POSIX zone string needs no time-zone database, so this checks the offset the C library gives.
TEST(SystemClock, ReportsTheCurrentInstantWithTheLocalOffset) {
    const char* savedZone = std::getenv("TZ");
    // The value is copied because the pointer from getenv may stop being valid once setenv changes
    // the variable. In a POSIX zone string the sign is reversed: -5:30 means 5 hours 30 minutes
    // ahead of UTC.
    const std::optional<std::string> previous =
        savedZone ? std::optional<std::string>(savedZone) : std::nullopt;
    ::setenv("TZ", "IST-5:30", 1);
    ::tzset();

    const auto before = std::chrono::system_clock::now();
    const DateTime now = engine::SystemClock().now();
    const auto after = std::chrono::system_clock::now();

    // The zone applies to the whole process, so it is restored before the checks. A variable that
    // was not set is removed again, not left empty.
    if (previous) {
        ::setenv("TZ", previous->c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();

    EXPECT_EQ(now.offsetMinutes(), 330);
    // Turns a reading into ticks of the same size as DateTime's. An offset of 0 will do, since the
    // comparison goes by instant.
    const auto toDateTime = [](std::chrono::system_clock::time_point t) {
        const auto ticks =
            std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                t.time_since_epoch());
        return DateTime::fromUnixTicks(ticks.count(), 0);
    };
    EXPECT_LE(toDateTime(before), now);
    EXPECT_LE(now, toDateTime(after));
}

TEST(ManualClock, StandsStillUntilSetOrAdvanced) {
    engine::ManualClock clock(DateTime::fromParts(2020, 5, 1, 9, 30));
    clock.advanceSeconds(90);
    EXPECT_EQ(clock.now().toString(), "2020-05-01T09:31:30.0000000+00:00");
    // Setting may also move the clock backwards, here to the default value in year 1.
    clock.set(DateTime{});
    EXPECT_EQ(clock.now(), DateTime{});
}

} // namespace
