#pragma once

#include "engine/audio/AudioVoice.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;

// Where sounds go: a sound device (SdlMixerBackend) or a silent recorder (RecordingAudioBackend).
// Volumes arrive with the master volume and mute already applied; `now` is the engine's real time
// in seconds, which a backend without a device uses to tell when a sound has ended.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Prepares the output. False, with the reason, when there is no usable device: the audio system
    // then plays through a silent recorder instead.
    virtual bool open(std::string& error) = 0;
    virtual std::string_view name() const = 0;

    virtual AudioVoice play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop,
                            double now) = 0;
    virtual void stop(AudioVoice voice, double now) = 0;
    virtual void setVolume(AudioVoice voice, float volume, double now) = 0;
    virtual bool isPlaying(AudioVoice voice, double now) const = 0;
};

} // namespace engine
