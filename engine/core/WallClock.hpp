#pragma once

#include "engine/core/DateTime.hpp"

namespace engine {

// The calendar clock: the local date and time now. Injected so that tests can set the hour.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime now() const = 0;
};

} // namespace engine
