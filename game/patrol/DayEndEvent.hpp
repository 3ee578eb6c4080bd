#pragma once

#include "engine/services/AnalyticsEvent.hpp"

#include <string>

namespace engine {
class Engine;
}

namespace game {

class SaveGame;

// The analytics event that closes a patrol day ("Level{day}Complete" or "Level{day}Lost"): sent to
// the analytics service, then printed to the log as sent.
class DayEndEvent {
public:
    DayEndEvent() = delete;

    // With `logResult`, the service's answer is logged as well ("Level3Lost: Ok").
    static void send(engine::Engine& engine, const std::string& name,
                     const engine::AnalyticsParameters& parameters, bool logResult);
    // "{uses in this day} {bottles in stock}", as both end events report the sanitizer.
    static std::string sanitizerUsedRemain(const SaveGame& save);
};

} // namespace game
