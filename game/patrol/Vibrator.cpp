/*
 * Passes the length in milliseconds on to the given engine's vibration service.
 */
#include "game/patrol/Vibrator.hpp"

#include "engine/services/PlatformServices.hpp"

namespace game {

void Vibrator::Vibrate(engine::Engine& engine, std::int64_t milliseconds) {
    engine::PlatformServices::of(engine).vibration().vibrate(milliseconds);
}

} // namespace game
