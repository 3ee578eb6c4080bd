#include "engine/services/JsonLinesAnalyticsSink.hpp"

#include <nlohmann/json.hpp>
#include <system_error>

namespace engine {

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ignored; // a folder that cannot be made shows as a file that cannot be opened
    if (file_.has_parent_path())
        std::filesystem::create_directories(file_.parent_path(), ignored);
    out_.open(file_, std::ios::out | std::ios::app | std::ios::binary);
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
    if (!out_.is_open())
        return false;
    out_.clear(); // a full disk now need not fail every later event
    out_ << toJsonLine(event) << '\n';
    out_.flush();
    return static_cast<bool>(out_);
}

} // namespace engine
