#include "engine/services/Vibration.hpp"

#include <algorithm>
#include <limits>

namespace engine {

Vibration::Vibration(std::function<double()> clock, std::shared_ptr<VibrationMotor> motor)
    : clock_(std::move(clock)), motor_(std::move(motor)) {}

void Vibration::vibrate(std::int64_t milliseconds) {
    if (milliseconds <= 0)
        return;
    // Motors take 32-bit durations; anything longer than 49 days is as good as forever.
    const auto clamped = static_cast<std::uint32_t>(
        std::min<std::int64_t>(milliseconds, std::numeric_limits<std::uint32_t>::max()));
    const bool felt = motor_ && motor_->vibrate(clamped);
    pulses_.push_back({milliseconds, clock_ ? clock_() : 0.0, felt});
}

} // namespace engine
