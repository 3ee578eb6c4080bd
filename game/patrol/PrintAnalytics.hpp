#pragma once

#include "engine/services/AnalyticsEvent.hpp"

#include <string>

namespace engine {
class Log;
}

namespace game {

// Writes an analytics event to the log as it was sent, so a play session can be followed from the
// log alone: the event name, a line break, then "\"name\": \"value\", " for each parameter in the
// sender's order.
class PrintAnalytics {
public:
    PrintAnalytics() = delete;

    static void printAnalytics(engine::Log& log, const engine::AnalyticsParameters& eventDictionary,
                               const std::string& eventName);
    // The line printAnalytics writes.
    static std::string format(const engine::AnalyticsParameters& eventDictionary,
                              const std::string& eventName);
};

} // namespace game
