#pragma once

#include "engine/core/EngineSystem.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/MemoryAnalyticsSink.hpp"
#include "engine/services/Vibration.hpp"

#include <memory>

namespace engine {

class Engine;

// The services of the device beyond the frame loop, reachable from any script through the
// engine: analytics and vibration. (Opening addresses and quitting are the engine's Platform;
// the display is the engine's Screen, see DisplayModes.)
//
// Made on first use with the headless recorders: analytics into memory, vibration recorded and
// felt nowhere. The app swaps in the real ones (a JsonLinesAnalyticsSink beside the save
// folder, a GamepadRumble in the window) with setSink and setMotor.
class PlatformServices final : public EngineSystem {
public:
    static constexpr FrameSlot frameSlot = FrameSlot::Services;
    explicit PlatformServices(Engine& engine);

    // The engine's services, added on first use.
    static PlatformServices& of(Engine& engine);

    Analytics& analytics() { return analytics_; }
    Vibration& vibration() { return vibration_; }
    // The sink the services started with; it stops receiving once another sink is set.
    MemoryAnalyticsSink& recordedAnalytics() { return *recorder_; }

private:
    std::shared_ptr<MemoryAnalyticsSink> recorder_;
    Analytics analytics_;
    Vibration vibration_;
};

} // namespace engine
