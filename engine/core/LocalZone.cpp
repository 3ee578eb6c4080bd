#include "engine/core/LocalZone.hpp"

#include <ctime>

namespace engine {

namespace {

constexpr std::int64_t secondsPerHour = 3600;

std::tm localParts(std::time_t seconds) {
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

DateTime fromSeconds(std::time_t seconds, std::int64_t subsecondTicks = 0) {
    const std::tm local = localParts(seconds);
    return DateTime::fromUnixTicks(static_cast<std::int64_t>(seconds) * DateTime::ticksPerSecond +
                                       subsecondTicks,
                                   static_cast<int>(local.tm_gmtoff / 60));
}

bool onOrAfter(const std::tm& local, int year, int month, int day) {
    const int seen = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
    return seen >= year * 10000 + month * 100 + day;
}

} // namespace

DateTime LocalZone::at(std::int64_t unixTicks) {
    std::int64_t seconds = unixTicks / DateTime::ticksPerSecond;
    std::int64_t rest = unixTicks % DateTime::ticksPerSecond;
    if (rest < 0) {
        rest += DateTime::ticksPerSecond;
        --seconds;
    }
    return fromSeconds(static_cast<std::time_t>(seconds), rest);
}

DateTime LocalZone::startOfDay(int year, int month, int day) {
    std::tm midnight{};
    midnight.tm_year = year - 1900;
    midnight.tm_mon = month - 1;
    midnight.tm_mday = day;
    midnight.tm_isdst = -1; // let the zone's rules say whether summer time is in force
    std::time_t first = std::mktime(&midnight);
    // A midnight that the clock skips is moved by mktime, forward to the end of the gap or back
    // into the evening before, depending on the C library. From the evening before, walk to the
    // first second that belongs to the day: an hour at a time, then second by second in halves.
    if (!onOrAfter(localParts(first), year, month, day)) {
        std::time_t before = first;
        while (!onOrAfter(localParts(first), year, month, day)) {
            before = first;
            first += secondsPerHour;
        }
        while (first - before > 1) {
            const std::time_t middle = before + (first - before) / 2;
            if (onOrAfter(localParts(middle), year, month, day))
                first = middle;
            else
                before = middle;
        }
    }
    return fromSeconds(first);
}

} // namespace engine
