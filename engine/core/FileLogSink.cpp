/*
 * Formats log lines into an append-mode stream; after a failed open or write, later lines are
 * dropped.
 */
#include "engine/core/FileLogSink.hpp"

namespace engine {

FileLogSink::FileLogSink(const std::filesystem::path& file) : out_(file, std::ios::app) {}

void FileLogSink::write(LogLevel level, std::string_view line) {
    if (!out_)
        return;
    out_ << '[' << toString(level) << "] " << line << '\n';
    out_.flush();
}

} // namespace engine
