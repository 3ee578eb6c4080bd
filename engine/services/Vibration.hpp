#pragma once

#include "engine/services/VibrationMotor.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The vibration service. Every request is recorded, with the time it was made, whether or not a
// motor is attached: tests and headless runs read the record, and on a machine without a motor
// the record is all there is. Durations of zero or less ask for nothing and are ignored.
class Vibration {
public:
    struct Pulse {
        std::int64_t milliseconds = 0;
        double time = 0;   // seconds on the clock given to the constructor
        bool felt = false; // a motor took it
    };

    explicit Vibration(std::function<double()> clock, std::shared_ptr<VibrationMotor> motor = nullptr);

    void vibrate(std::int64_t milliseconds);

    const std::vector<Pulse>& pulses() const { return pulses_; }
    void clearPulses() { pulses_.clear(); }
    void setMotor(std::shared_ptr<VibrationMotor> motor) { motor_ = std::move(motor); }
    VibrationMotor* motor() const { return motor_.get(); }

private:
    std::function<double()> clock_;
    std::shared_ptr<VibrationMotor> motor_;
    std::vector<Pulse> pulses_;
};

} // namespace engine
