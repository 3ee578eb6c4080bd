#pragma once

#include "engine/core/LogSink.hpp"

#include <string>
#include <vector>

namespace engine {

// Keeps every line in memory so tests can read what was logged.
class CaptureLogSink final : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    void write(LogLevel level, std::string_view line) override {
        lines_.push_back({level, std::string(line)});
    }

    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    std::size_t count(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

} // namespace engine
