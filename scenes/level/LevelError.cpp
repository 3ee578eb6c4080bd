/*
 * Joins a complaint's place and reason into the text that what() returns, and keeps the parts for
 * separate reading.
 */
#include "scenes/level/LevelError.hpp"

#include <fmt/format.h>

namespace scenes {

namespace {

std::string located(const std::string& file, int line, int column, const std::string& reason) {
    if (line <= 0) {
        return fmt::format("{}: {}", file, reason);
    }
    return fmt::format("{}:{}:{}: {}", file, line, column, reason);
}

} // namespace

// The base class is initialised first, so located() reads file and reason before they are moved
// from.
LevelError::LevelError(std::string file, int line, int column, std::string reason)
    : std::runtime_error(located(file, line, column, reason)), file_(std::move(file)), line_(line),
      column_(column), reason_(std::move(reason)) {}

} // namespace scenes
