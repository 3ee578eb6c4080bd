#pragma once

#include <cstdint>

namespace engine {

// Something that can shake: a phone's motor, a gamepad's rumble.
class VibrationMotor {
public:
    virtual ~VibrationMotor() = default;
    // True when a device took the request.
    virtual bool vibrate(std::uint32_t milliseconds) = 0;
};

} // namespace engine
