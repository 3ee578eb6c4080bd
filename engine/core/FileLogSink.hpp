#pragma once

#include "engine/core/LogSink.hpp"

#include <filesystem>
#include <fstream>

namespace engine {

// Appends "[level] text" lines to a file, flushed line by line so a crash loses nothing written.
class FileLogSink final : public LogSink {
public:
    explicit FileLogSink(const std::filesystem::path& file);
    bool isOpen() const { return out_.is_open(); }
    void write(LogLevel level, std::string_view line) override;

private:
    std::ofstream out_;
};

} // namespace engine
