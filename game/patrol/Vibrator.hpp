#pragma once

#include <cstdint>

namespace engine {
class Engine;
}

namespace game {

// The game's one way to vibrate the phone. Lengths used: 250 ms at a day's end, 100 ms per second
// of a countdown's last seconds, 50 ms per turn of the grid-steering car, 20 ms after a virus bomb.
// It holds no state of its own: the engine's vibration service is the motor.
class Vibrator {
public:
    Vibrator() = delete;

    static void Vibrate(engine::Engine& engine, std::int64_t milliseconds);
};

} // namespace game
