/*
 * Builds the services with their headless defaults and registers them with the engine on first
 * request.
 */
#include "engine/services/PlatformServices.hpp"

#include "engine/core/Engine.hpp"

namespace engine {

// recorder_ is declared before analytics_, so it already exists when analytics_ takes a share of
// it. Pulses are timed on unscaled time.
PlatformServices::PlatformServices(Engine& engine)
    : recorder_(std::make_shared<MemoryAnalyticsSink>()), analytics_(engine.clock(), recorder_),
      vibration_([&engine] { return engine.time().unscaledTime; }) {}

PlatformServices& PlatformServices::of(Engine& engine) {
    if (auto* services = engine.system<PlatformServices>())
        return *services;
    return engine.addSystem<PlatformServices>(engine);
}

} // namespace engine
