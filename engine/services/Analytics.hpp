#pragma once

#include "engine/services/AnalyticsEvent.hpp"
#include "engine/services/AnalyticsResult.hpp"
#include "engine/services/AnalyticsSink.hpp"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class WallClock;

// The analytics service: checks a custom event, stamps it with the wall-clock time and hands it
// to the sink. Every refusal is a result code; nothing is retried, nothing is reported as sent
// that was not stored.
class Analytics {
public:
    // Many analytics back ends take at most ten parameters an event; keeping that limit here
    // means an event accepted locally would be accepted there too.
    static constexpr std::size_t defaultMaxParameters = 10;

    Analytics(const WallClock& clock, std::shared_ptr<AnalyticsSink> sink);

    AnalyticsResult customEvent(std::string name, AnalyticsParameters parameters = {});

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }
    void setSink(std::shared_ptr<AnalyticsSink> sink) { sink_ = std::move(sink); }
    AnalyticsSink* sink() const { return sink_.get(); }
    std::size_t maxParameters = defaultMaxParameters;

private:
    AnalyticsResult check(const std::string& name, const AnalyticsParameters& parameters) const;

    const WallClock& clock_;
    std::shared_ptr<AnalyticsSink> sink_;
    bool enabled_ = true;
};

} // namespace engine
