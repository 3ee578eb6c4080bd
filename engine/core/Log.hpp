#pragma once

#include "engine/core/LogSink.hpp"

#include <fmt/format.h>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// The engine's log: every line goes to each attached sink, in the order they were added.
// Scripts report problems here as plain text and carry on; nothing in the game throws past it.
class Log {
public:
    void addSink(std::shared_ptr<LogSink> sink);
    void removeSink(const std::shared_ptr<LogSink>& sink);

    void write(LogLevel level, std::string_view line);
    void info(std::string_view line) { write(LogLevel::Info, line); }
    void warning(std::string_view line) { write(LogLevel::Warning, line); }
    void error(std::string_view line) { write(LogLevel::Error, line); }

    template <class... Args>
    void info(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void warning(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void error(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    std::vector<std::shared_ptr<LogSink>> sinks_;
};

} // namespace engine
