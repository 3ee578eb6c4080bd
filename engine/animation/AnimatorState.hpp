#pragma once

#include "engine/animation/AnimationClip.hpp"

#include <memory>
#include <string>

namespace engine {

// A state of an animator controller: the clip it plays (none for a state that only waits) at a
// speed.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
};

} // namespace engine
