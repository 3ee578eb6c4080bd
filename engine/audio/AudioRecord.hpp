#pragma once

#include "engine/audio/AudioVoice.hpp"

#include <string>

namespace engine {

// One thing the recording backend was asked to do, for tests and headless runs to check.
struct AudioRecord {
    enum class Kind { Play, Stop, Volume };
    Kind kind = Kind::Play;
    double time = 0; // the engine's real time, seconds
    AudioVoice voice = 0;
    std::string clip;
    float volume = 0; // as sent: master volume and mute applied
    bool loop = false;
};

} // namespace engine
