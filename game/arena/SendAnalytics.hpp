#pragma once

#include "engine/core/Component.hpp"

namespace game::TapTiles {

// Reports how the revive went, as the analytics event "Arena": the score at the first game over
// (or the final score for a failed revive), "Success" or "Failed", the final score and the id
// of the revive question asked. Nothing is logged.
class SendAnalytics : public engine::Script {
public:
    static constexpr const char* eventName = "Arena";

    void SendAnalyticsReviveFailed();
    // Sends nothing unless the revive question was answered right in this run.
    void SendAnalyticsReviveSuccess();
};

} // namespace game::TapTiles
