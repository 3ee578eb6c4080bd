#pragma once

#include <string_view>

namespace engine {

// What became of a custom event. Anything but Ok means the event was not recorded.
enum class AnalyticsResult {
    Ok,                // written to the sink
    AnalyticsDisabled, // sending is switched off (Analytics::setEnabled)
    InvalidData,       // an empty event name, or a parameter name empty or given twice
    TooManyItems,      // more parameters than Analytics::maxParameters
    WriteFailed,       // the sink could not store it (a file that cannot be opened or written)
};

// The enumerator's name, e.g. "Ok", for log lines.
constexpr std::string_view toString(AnalyticsResult result) {
    switch (result) {
    case AnalyticsResult::Ok:
        return "Ok";
    case AnalyticsResult::AnalyticsDisabled:
        return "AnalyticsDisabled";
    case AnalyticsResult::InvalidData:
        return "InvalidData";
    case AnalyticsResult::TooManyItems:
        return "TooManyItems";
    case AnalyticsResult::WriteFailed:
        return "WriteFailed";
    }
    return "Unknown";
}

} // namespace engine
