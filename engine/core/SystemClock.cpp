/*
 * Reads the system clock as ticks since its epoch and leaves the time zone to LocalZone.
 */
#include "engine/core/SystemClock.hpp"

#include "engine/core/LocalZone.hpp"

#include <chrono>

namespace engine {

DateTime SystemClock::now() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::ticksPerSecond>>;
    return LocalZone::at(
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count());
}

// The time of day in `day` plays no part.
DateTime SystemClock::startOfDay(const DateTime& day) const {
    return LocalZone::startOfDay(day.year(), day.month(), day.day());
}

} // namespace engine
