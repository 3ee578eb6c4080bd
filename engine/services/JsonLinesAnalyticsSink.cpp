#include "engine/services/JsonLinesAnalyticsSink.hpp"

#include <cerrno>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ignored; // a folder that cannot be made shows as a file that cannot be opened
    if (file_.has_parent_path())
        std::filesystem::create_directories(file_.parent_path(), ignored);
    fd_ = ::open(file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd_ < 0)
        return;
    struct stat status {};
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd_); // appending to a FIFO or a device would not keep anything
        fd_ = -1;
        return;
    }
    char last = '\n';
    if (status.st_size > 0 && ::pread(fd_, &last, 1, status.st_size - 1) != 1)
        last = '\n'; // cannot tell: trust it
    startsOnNewLine_ = last != '\n';
}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::string JsonLinesAnalyticsSink::toJsonLine(const AnalyticsEvent& event) {
    // ordered_json keeps keys in insertion order, which is the sender's order.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const auto& [name, value] : event.parameters)
        std::visit([&, &key = name](const auto& v) { parameters[key] = v; }, value);
    nlohmann::ordered_json line;
    line["name"] = event.name;
    line["parameters"] = std::move(parameters);
    line["time"] = event.time.toString();
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool JsonLinesAnalyticsSink::write(const AnalyticsEvent& event) {
    if (fd_ < 0)
        return false;
    const std::string line = (startsOnNewLine_ ? "\n" : "") + toJsonLine(event) + '\n';
    struct stat before {};
    const bool sized = ::fstat(fd_, &before) == 0;
    ssize_t written = 0;
    do {
        written = ::write(fd_, line.data(), line.size());
    } while (written < 0 && errno == EINTR);
    if (written == static_cast<ssize_t>(line.size())) {
        startsOnNewLine_ = false;
        return true;
    }
    // Part of the line may be in the file: take it back, or make sure the next one starts afresh.
    if (written > 0 && !(sized && ::ftruncate(fd_, before.st_size) == 0))
        startsOnNewLine_ = true;
    return false;
}

} // namespace engine
