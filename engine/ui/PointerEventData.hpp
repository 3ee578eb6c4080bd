#pragma once

#include "engine/input/InputEvent.hpp"

namespace engine {

// What a control learns about the pointer event it receives. Positions are screen pixels.
struct PointerEventData {
    PointerId pointerId = mousePointerId;
    Vector2 position;      // where the pointer is now
    Vector2 pressPosition; // where it went down
};

} // namespace engine
