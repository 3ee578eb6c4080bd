#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local calendar date and time together with its offset from UTC, to 100 ns ("ticks").
// Values compare by the instant they denote, so 09:30+05:30 equals 04:00Z. The text form is the
// round-trip form "2020-05-01T09:30:00.0000000+05:30", which keeps both the local time and the offset.
// A default-constructed value is the first instant of year 1 at UTC, the zero value of the kind.
class DateTime {
public:
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksPerDay = 86'400 * ticksPerSecond;

    DateTime() = default;

    // Refuses parts that name no real date or time (month 13, 30 February, an offset beyond ±14 h)
    // with std::invalid_argument. `subsecondTicks` is the fraction of the second, 0 to 9 999 999.
    static DateTime fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              std::int64_t subsecondTicks = 0, int offsetMinutes = 0);

    // The instant `ticks` after 1970-01-01T00:00Z, seen from a place `offsetMinutes` east of UTC.
    static DateTime fromUnixTicks(std::int64_t ticks, int offsetMinutes);

    // Reads the round-trip form; also takes "Z" for a zero offset and 0 to 7 fraction digits.
    static std::optional<DateTime> parse(std::string_view text);

    // The round-trip form, always with seven fraction digits and the local offset.
    std::string toString() const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    std::int64_t subsecondTicks() const;
    int offsetMinutes() const { return offsetMinutes_; }

    // Later (or, for negative amounts, earlier) by wall-clock time, keeping the offset.
    DateTime addSeconds(double seconds) const;
    DateTime addDays(int days) const;

    // Midnight at the start of this local day, with the same offset. Without a time-zone database the
    // offset of midnight itself is not looked up; a clock change that night does not matter to a date.
    DateTime date() const;

    // Seconds from `earlier` to this instant; negative when this one comes first.
    double secondsSince(const DateTime& earlier) const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.utcTicks() == b.utcTicks(); }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.utcTicks() <=> b.utcTicks();
    }

private:
    DateTime(std::int64_t localTicks, int offsetMinutes)
        : localTicks_(localTicks), offsetMinutes_(offsetMinutes) {}

    std::int64_t utcTicks() const;
    std::int64_t ticksOfDay() const;

    std::int64_t localTicks_ = 0; // local date and time in ticks since 0001-01-01T00:00
    int offsetMinutes_ = 0;       // minutes east of UTC
};

// Writes the round-trip form, so test failures show readable values.
std::ostream& operator<<(std::ostream& out, const DateTime& value);

} // namespace engine
