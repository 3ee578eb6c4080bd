#pragma once

#include "engine/services/AnalyticsEvent.hpp"

namespace engine {

// Where checked custom events end up: a file of JSON lines, or memory in tests.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    // False when the event could not be stored.
    virtual bool write(const AnalyticsEvent& event) = 0;
};

} // namespace engine
