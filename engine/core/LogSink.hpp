#pragma once

#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Something that receives log lines: the terminal, a file, or a capture in tests.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view line) = 0;
};

std::string_view toString(LogLevel level);

} // namespace engine
