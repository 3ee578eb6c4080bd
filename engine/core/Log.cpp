/*
 * Passes each line synchronously to the attached sinks and turns levels into text.
 */
#include "engine/core/Log.hpp"

#include <algorithm>

namespace engine {

std::string_view toString(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

void Log::addSink(std::shared_ptr<LogSink> sink) {
    if (sink)
        sinks_.push_back(std::move(sink));
}

void Log::removeSink(const std::shared_ptr<LogSink>& sink) {
    // Removes every copy, as addSink accepts the same sink twice.
    sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
}

void Log::write(LogLevel level, std::string_view line) {
    for (auto& sink : sinks_)
        sink->write(level, line);
}

} // namespace engine
