#pragma once

#include <string>

namespace engine {

// A call placed at a time of a clip: when playback passes `time`, the Animator playing the clip
// calls the handlers it holds under `function`, once per pass.
struct AnimationEvent {
    float time = 0;
    std::string function;
    std::string parameter; // optional text handed to the handler
};

} // namespace engine
