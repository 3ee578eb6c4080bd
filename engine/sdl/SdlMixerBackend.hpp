#pragma once

#include "engine/audio/AudioBackend.hpp"

#include <map>
#include <vector>

struct Mix_Chunk;

namespace engine {

// Sound through SDL2_mixer: each playing sound takes a mixer channel (a looping one for music),
// and each clip is converted once to the device's format and kept for the backend's lifetime.
// open() fails, rather than the game, when no audio device can be opened.
class SdlMixerBackend : public AudioBackend {
public:
    explicit SdlMixerBackend(int frequency = 44100, int channels = 16);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    bool open(std::string& error) override;
    std::string_view name() const override { return "SDL_mixer"; }

    AudioVoice play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop,
                    double now) override;
    void stop(AudioVoice voice, double now) override;
    void setVolume(AudioVoice voice, float volume, double now) override;
    bool isPlaying(AudioVoice voice, double now) const override;

private:
    struct Converted {
        std::shared_ptr<const AudioClip> clip; // keeps the clip's address from being reused
        std::vector<unsigned char> bytes;      // device-format samples the chunk points into
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip);
    int channelOf(AudioVoice voice) const;
    void close();

    int frequency_;
    int channels_;
    bool open_ = false;
    int deviceFrequency_ = 0;
    unsigned short deviceFormat_ = 0;
    int deviceChannels_ = 0;
    std::map<const AudioClip*, Converted> converted_;
    std::vector<AudioVoice> channelVoice_; // the voice each mixer channel last started
    AudioVoice next_ = 1;
};

} // namespace engine
