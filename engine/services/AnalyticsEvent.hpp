#pragma once

#include "engine/core/DateTime.hpp"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A parameter value of a custom event: a whole number, a flag or a text.
using AnalyticsValue = std::variant<int, bool, std::string>;
// Named values in the order the sender added them; the order is kept all the way to the sink.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// One custom event as it reaches a sink: stamped with the wall-clock time it was sent.
struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;
    DateTime time;
};

} // namespace engine
