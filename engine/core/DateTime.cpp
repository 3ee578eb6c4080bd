/*
 * Converts between calendar fields, round-trip text and a single count of 100 ns ticks since
 * 0001-01-01 in local time. Text takes the checked way in: parse reads it into numbers and leaves
 * the range checks to fromParts, apart from the offset's minutes. The getters go the other way,
 * splitting the local count into a day number and the ticks within that day. Differences first
 * subtract the offset, so they work on UTC instants.
 */
#include "engine/core/DateTime.hpp"

#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <ostream>
#include <stdexcept>

namespace engine {

namespace {

using std::chrono::January;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr std::int64_t ticksPerMinute = 60 * DateTime::ticksPerSecond;
constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
constexpr int maxOffsetMinutes = 14 * 60;

// Day 0 of our count is 0001-01-01; the C++ calendar counts from 1970-01-01.
constexpr std::int64_t firstDayFromUnixEpoch =
    sys_days{std::chrono::year{1} / January / 1}.time_since_epoch().count();
// The first day lies before 1970, so its count is negative; the minus sign makes this the positive
// distance, 719162 days in ticks.
constexpr std::int64_t unixEpochTicks = -firstDayFromUnixEpoch * DateTime::ticksPerDay;

// C++ division rounds toward zero, so one is taken off when the signs differ and a remainder is
// left: floorDiv(-1, ticksPerDay) is -1, not 0. Ticks before year 1 thus fall on the previous day.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

year_month_day calendarDate(std::int64_t localTicks) {
    const std::int64_t dayNumber = floorDiv(localTicks, DateTime::ticksPerDay);
    return year_month_day{sys_days{std::chrono::days{dayNumber + firstDayFromUnixEpoch}}};
}

// Walks the round-trip text one field at a time; any mismatch leaves it failed.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Needs exactly this many digits. A failure is only recorded, so the 0 returned means nothing
    // until failed() has been checked.
    int number(int digits) {
        int value = 0;
        for (int i = 0; i < digits; ++i) {
            if (!digitAhead()) {
                failed_ = true;
                return 0;
            }
            value = value * 10 + (text_[pos_++] - '0');
        }
        return value;
    }

    void expect(char c) {
        if (!accept(c)) {
            failed_ = true;
        }
    }

    bool accept(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // Up to seven fraction digits, scaled to ticks (".5" is half a second).
    std::int64_t fraction() {
        std::int64_t ticks = 0;
        int digits = 0;
        for (; digitAhead() && digits < 7; ++digits) {
            ticks = ticks * 10 + (text_[pos_++] - '0');
        }
        // A dot with no digits and an eighth digit are both refused.
        if (digits == 0 || digitAhead()) {
            failed_ = true;
        }
        // Pads to seven places: ".5" reads as 5 with one digit, and six more factors of ten give
        // 5,000,000 ticks.
        for (; digits < 7; ++digits) {
            ticks *= 10;
        }
        return ticks;
    }

    bool atEnd() const { return pos_ == text_.size(); }
    bool failed() const { return failed_; }

private:
    bool digitAhead() const { return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9'; }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

} // namespace

DateTime DateTime::fromParts(int yearNumber, int monthNumber, int dayNumber, int hour, int minute, int second,
                             std::int64_t subsecondTicks, int offsetMinutes) {
    const year_month_day ymd{std::chrono::year{yearNumber},
                             std::chrono::month{static_cast<unsigned>(monthNumber)},
                             std::chrono::day{static_cast<unsigned>(dayNumber)}};
    // ymd.ok() knows month lengths and leap years, so 29 February passes only in a leap year.
    // Second 60 is refused, so a leap second cannot be expressed.
    const bool valid = yearNumber >= 1 && yearNumber <= 9999 && monthNumber >= 1 && dayNumber >= 1 &&
                       ymd.ok() && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 &&
                       second < 60 && subsecondTicks >= 0 && subsecondTicks < ticksPerSecond &&
                       std::abs(offsetMinutes) <= maxOffsetMinutes;
    if (!valid) {
        throw std::invalid_argument(
            fmt::format("not a date and time: {}-{}-{} {}:{}:{} +{} ticks, offset {} min", yearNumber,
                        monthNumber, dayNumber, hour, minute, second, subsecondTicks, offsetMinutes));
    }
    const std::int64_t dayIndex = sys_days{ymd}.time_since_epoch().count() - firstDayFromUnixEpoch;
    return DateTime(dayIndex * ticksPerDay + hour * ticksPerHour + minute * ticksPerMinute +
                        second * ticksPerSecond + subsecondTicks,
                    offsetMinutes);
}

// Takes a UTC instant but stores local time, so the offset is added: 0 ticks with offset 330 gives
// 1970-01-01 05:30. No range check is made here.
DateTime DateTime::fromUnixTicks(std::int64_t ticks, int offsetMinutes) {
    return DateTime(ticks + unixEpochTicks + offsetMinutes * ticksPerMinute, offsetMinutes);
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    Reader in(text);
    const int yearNumber = in.number(4);
    in.expect('-');
    const int monthNumber = in.number(2);
    in.expect('-');
    const int dayNumber = in.number(2);
    in.expect('T');
    const int hour = in.number(2);
    in.expect(':');
    const int minute = in.number(2);
    in.expect(':');
    const int second = in.number(2);
    const std::int64_t fraction = in.accept('.') ? in.fraction() : 0;

    int offset = 0;
    if (!in.accept('Z')) {
        int sign = 1;
        if (in.accept('-')) {
            sign = -1;
        } else {
            in.expect('+');
        }
        const int offsetHours = in.number(2);
        in.expect(':');
        const int offsetMinutes = in.number(2);
        // Checked before hours and minutes are merged: "+05:75" would become 375 minutes, which
        // fromParts would accept as +06:15.
        if (offsetMinutes >= 60) {
            return std::nullopt;
        }
        offset = sign * (offsetHours * 60 + offsetMinutes);
    }
    // Mismatches in the fields above surface here in one test, which also refuses text left over
    // after the offset.
    if (in.failed() || !in.atEnd()) {
        return std::nullopt;
    }
    try {
        return fromParts(yearNumber, monthNumber, dayNumber, hour, minute, second, fraction, offset);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::string DateTime::toString() const {
    // The sign is printed separately, so the magnitude is split: -330 gives "-", 5 and 30, where
    // dividing the negative value would put a minus on both parts.
    const int offset = std::abs(offsetMinutes_);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", year(), month(), day(),
                       hour(), minute(), second(), subsecondTicks(), offsetMinutes_ < 0 ? '-' : '+',
                       offset / 60, offset % 60);
}

int DateTime::year() const {
    return static_cast<int>(calendarDate(localTicks_).year());
}
int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(calendarDate(localTicks_).month()));
}
int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(calendarDate(localTicks_).day()));
}
int DateTime::hour() const {
    return static_cast<int>(ticksOfDay() / ticksPerHour);
}
int DateTime::minute() const {
    return static_cast<int>(ticksOfDay() % ticksPerHour / ticksPerMinute);
}
int DateTime::second() const {
    return static_cast<int>(ticksOfDay() % ticksPerMinute / ticksPerSecond);
}
std::int64_t DateTime::subsecondTicks() const {
    return ticksOfDay() % ticksPerSecond;
}

DateTime DateTime::addSeconds(double seconds) const {
    // Rounds to the nearest tick, so 0.1 s, which a double cannot hold exactly, adds exactly
    // 1,000,000 ticks.
    return DateTime(localTicks_ + std::llround(seconds * static_cast<double>(ticksPerSecond)),
                    offsetMinutes_);
}

DateTime DateTime::addDays(int days) const {
    return DateTime(localTicks_ + days * ticksPerDay, offsetMinutes_);
}

DateTime DateTime::date() const {
    return DateTime(localTicks_ - ticksOfDay(), offsetMinutes_);
}

double DateTime::secondsSince(const DateTime& earlier) const {
    return static_cast<double>(utcTicks() - earlier.utcTicks()) / static_cast<double>(ticksPerSecond);
}

std::int64_t DateTime::utcTicks() const {
    return localTicks_ - offsetMinutes_ * ticksPerMinute;
}

std::int64_t DateTime::ticksOfDay() const {
    // Flooring keeps the result from 0 up to, but not including, ticksPerDay even when localTicks_
    // is negative, so hour, minute and second stay in range.
    return localTicks_ - floorDiv(localTicks_, ticksPerDay) * ticksPerDay;
}

std::ostream& operator<<(std::ostream& out, const DateTime& value) {
    return out << value.toString();
}

} // namespace engine
