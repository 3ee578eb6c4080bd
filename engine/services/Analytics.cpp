/*
 * Accepts or refuses custom events, and passes accepted ones to a replaceable sink. A refused
 * event never reaches the clock or the sink, and the caller learns the outcome from the result
 * code alone.
 */
#include "engine/services/Analytics.hpp"

#include "engine/core/WallClock.hpp"

#include <algorithm>

namespace engine {

Analytics::Analytics(const WallClock& clock, std::shared_ptr<AnalyticsSink> sink)
    : clock_(clock), sink_(std::move(sink)) {}

// The first failing test decides the result, so a disabled service answers AnalyticsDisabled even
// for an event with an empty name.
AnalyticsResult Analytics::check(const std::string& name, const AnalyticsParameters& parameters) const {
    if (!enabled_)
        return AnalyticsResult::AnalyticsDisabled;
    if (name.empty())
        return AnalyticsResult::InvalidData;
    if (parameters.size() > maxParameters)
        return AnalyticsResult::TooManyItems;
    for (auto it = parameters.begin(); it != parameters.end(); ++it) {
        // A name given twice would leave one of its values silently dropped in the JSON object.
        const auto sameName = [&](const auto& other) { return other.first == it->first; };
        // Compares only with the parameters before this one, which still finds every pair of equal
        // names.
        if (it->first.empty() || std::any_of(parameters.begin(), it, sameName))
            return AnalyticsResult::InvalidData;
    }
    return AnalyticsResult::Ok;
}

AnalyticsResult Analytics::customEvent(std::string name, AnalyticsParameters parameters) {
    if (const auto refused = check(name, parameters); refused != AnalyticsResult::Ok)
        return refused;
    // setSink may have been given null; the event then counts as not stored.
    if (!sink_)
        return AnalyticsResult::WriteFailed;
    const AnalyticsEvent event{std::move(name), std::move(parameters), clock_.now()};
    return sink_->write(event) ? AnalyticsResult::Ok : AnalyticsResult::WriteFailed;
}

} // namespace engine
