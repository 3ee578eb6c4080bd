#pragma once

#include "engine/services/AnalyticsSink.hpp"

#include <vector>

namespace engine {

// Keeps every event in memory, so tests and headless runs without a data folder can read them.
class MemoryAnalyticsSink final : public AnalyticsSink {
public:
    bool write(const AnalyticsEvent& event) override {
        events_.push_back(event);
        return true;
    }
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    void clear() { events_.clear(); }

private:
    std::vector<AnalyticsEvent> events_;
};

} // namespace engine
