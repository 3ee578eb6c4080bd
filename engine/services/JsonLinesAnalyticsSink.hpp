#pragma once

#include "engine/services/AnalyticsSink.hpp"

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {

// Appends one JSON object a line to a file:
//   {"name":"Level3Lost","parameters":{"NPCRemaining":2,"Revive":"Failed"},"time":"2020-05-01T09:30:00.0000000+05:30"}
// with the parameters in the sender's order. The file is opened for appending, never truncated,
// and flushed after each line, so events already sent survive a crash. Texts that are not valid
// UTF-8 have their bad bytes replaced (U+FFFD) rather than losing the event.
class JsonLinesAnalyticsSink final : public AnalyticsSink {
public:
    // Creates the file's folder when missing.
    explicit JsonLinesAnalyticsSink(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    bool isOpen() const { return out_.is_open(); }
    bool write(const AnalyticsEvent& event) override;

    // The line written for an event, without its line break.
    static std::string toJsonLine(const AnalyticsEvent& event);

private:
    std::filesystem::path file_;
    std::ofstream out_;
};

} // namespace engine
