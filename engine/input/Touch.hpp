#pragma once

#include "engine/input/InputEvent.hpp"

namespace engine {

// One pressed pointer (a finger, or the mouse with its button held) as this frame sees it.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };
    PointerId id = mousePointerId;
    Vector2 position;      // screen pixels, top-left origin
    Vector2 startPosition; // where it went down
    Phase phase = Phase::Began;
};

} // namespace engine
