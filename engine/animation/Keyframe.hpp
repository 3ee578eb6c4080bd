#pragma once

#include "engine/tween/Ease.hpp"

namespace engine {

// A value a clip passes through at a time (seconds from the clip's start). `ease` shapes the
// segment that arrives at this key from the one before; the first key's ease is unused.
//
//     {0.0f, Vector3{-1080, 0, 0}}, {0.4f, Vector3{0, 0, 0}, Ease::OutCubic}
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;
};

} // namespace engine
