#pragma once

#include "engine/core/LocalZone.hpp"
#include "engine/core/WallClock.hpp"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace test {

// A wall clock that stands at an instant a test sets and reads it in the machine's time zone,
// as the system clock does: set TZ (with TimeZone below) to choose the zone.
class ZoneClock final : public engine::WallClock {
public:
    void setUtc(engine::DateTime instant) { ticks_ = instant.secondsSince(epoch()) * 10'000'000.0; }
    engine::DateTime now() const override { return engine::LocalZone::at(static_cast<std::int64_t>(ticks_)); }
    engine::DateTime startOfDay(const engine::DateTime& day) const override {
        return engine::LocalZone::startOfDay(day.year(), day.month(), day.day());
    }

private:
    static engine::DateTime epoch() { return engine::DateTime::fromParts(1970, 1, 1); }
    double ticks_ = 0;
};

// Sets TZ for as long as it lives, then puts the old value back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TimeZone() {
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> old_;
};

} // namespace test
