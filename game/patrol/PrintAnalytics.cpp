#include "game/patrol/PrintAnalytics.hpp"

#include "engine/core/Log.hpp"

#include <fmt/format.h>

namespace game {

namespace {

// Values in their plain text form: ints in decimal, flags as True or False, texts as they are.
std::string textOf(const engine::AnalyticsValue& value) {
    if (const int* number = std::get_if<int>(&value))
        return std::to_string(*number);
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "True" : "False";
    return std::get<std::string>(value);
}

} // namespace

std::string PrintAnalytics::format(const engine::AnalyticsParameters& eventDictionary,
                                   const std::string& eventName) {
    std::string line = eventName + "\n";
    for (const auto& [name, value] : eventDictionary)
        line += fmt::format("\"{}\": \"{}\", ", name, textOf(value));
    return line;
}

void PrintAnalytics::printAnalytics(engine::Log& log, const engine::AnalyticsParameters& eventDictionary,
                                    const std::string& eventName) {
    log.info(format(eventDictionary, eventName));
}

} // namespace game
