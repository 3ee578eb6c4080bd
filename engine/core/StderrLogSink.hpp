#pragma once

#include "engine/core/LogSink.hpp"

namespace engine {

// Writes "[warning] text" lines to standard error; lines below `minimum` are dropped.
class StderrLogSink final : public LogSink {
public:
    explicit StderrLogSink(LogLevel minimum = LogLevel::Info) : minimum_(minimum) {}
    void write(LogLevel level, std::string_view line) override;

private:
    LogLevel minimum_;
};

} // namespace engine
