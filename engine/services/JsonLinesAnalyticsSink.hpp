#pragma once

#include "engine/services/AnalyticsSink.hpp"

#include <filesystem>
#include <string>

namespace engine {

// Appends one JSON object a line to a file:
//   {"name":"Level3Lost","parameters":{"NPCRemaining":2,"Revive":"Failed"},"time":"2020-05-01T09:30:00.0000000+05:30"}
// with the parameters in the sender's order. The file is opened for appending, never truncated,
// and each line goes to it in one write, so events already sent survive a crash. Texts that are
// not valid UTF-8 have their bad bytes replaced (U+FFFD) rather than losing the event.
//
// Every line is whole: a write that a full disk cuts short is taken back off the end of the file,
// and a file that does not end in a line break (torn by a crash, or by a disk that filled up
// before this sink's time) gets one before the next event, so no event is ever glued to another.
class JsonLinesAnalyticsSink final : public AnalyticsSink {
public:
    // Creates the file's folder when missing.
    explicit JsonLinesAnalyticsSink(std::filesystem::path file);
    ~JsonLinesAnalyticsSink() override;
    JsonLinesAnalyticsSink(const JsonLinesAnalyticsSink&) = delete;
    JsonLinesAnalyticsSink& operator=(const JsonLinesAnalyticsSink&) = delete;

    const std::filesystem::path& file() const { return file_; }
    bool isOpen() const { return fd_ >= 0; }
    bool write(const AnalyticsEvent& event) override;

    // The line written for an event, without its line break.
    static std::string toJsonLine(const AnalyticsEvent& event);

private:
    std::filesystem::path file_;
    int fd_ = -1;
    bool startsOnNewLine_ = false; // the file ends in a torn line

};

} // namespace engine
