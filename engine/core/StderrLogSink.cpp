/*
 * Filters log lines by level and prints the rest to standard error.
 */
#include "engine/core/StderrLogSink.hpp"

#include <cstdio>
#include <fmt/core.h>

namespace engine {

void StderrLogSink::write(LogLevel level, std::string_view line) {
    if (level < minimum_)
        return;
    fmt::print(stderr, "[{}] {}\n", toString(level), line);
}

} // namespace engine
