#include "engine/core/SystemClock.hpp"

#include <chrono>
#include <ctime>

namespace engine {

DateTime SystemClock::now() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::ticksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();

    // The standard library here has no time-zone database; the C library knows the local offset,
    // daylight saving included, for this very second.
    std::tm local{};
    const long offsetSeconds = localtime_r(&seconds, &local) ? local.tm_gmtoff : 0;
    return DateTime::fromUnixTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count(),
                                   static_cast<int>(offsetSeconds / 60));
}

} // namespace engine
