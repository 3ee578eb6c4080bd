#pragma once

#include "engine/audio/AudioBackend.hpp"
#include "engine/audio/AudioVoice.hpp"
#include "engine/core/EngineSystem.hpp"

#include <map>
#include <memory>

namespace engine {

class AudioClip;
class Engine;
class RecordingAudioBackend;

// The engine's sound output: plays clips through one backend, applies the master volume and the
// global mute to every sound, and remembers which sounds are still playing so a volume change
// reaches them. Without a backend of its own it records silently, as headless runs and tests want;
// the window adds one with an SdlMixerBackend before anything plays:
//
//     engine.addSystem<AudioSystem>(engine, std::make_unique<SdlMixerBackend>());
class AudioSystem : public EngineSystem {
public:
    static constexpr FrameSlot frameSlot = FrameSlot::Audio;
    // A backend that cannot open is replaced by a silent recorder, with one warning in the log.
    explicit AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioSystem() override;

    // The engine's audio system, added (recording) on first use.
    static AudioSystem& of(Engine& engine);

    // Changes backend; sounds of the old one stop.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    // The recording backend, or null when sounds go to a device.
    RecordingAudioBackend* recorder();

    AudioVoice play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop);
    void stop(AudioVoice voice);
    void setVolume(AudioVoice voice, float volume);
    bool isPlaying(AudioVoice voice) const;

    // 0 to 1, multiplied into every sound.
    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }
    // Mute silences every sound (they go on playing at volume 0) until unmuted.
    void setMuted(bool muted);
    bool muted() const { return muted_; }

    void endFrame(Engine& engine) override;

private:
    double now() const;
    float effective(float volume) const;
    void resendVolumes();

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::map<AudioVoice, float> voices_; // playing sounds and the volume their sources asked for
    float masterVolume_ = 1;
    bool muted_ = false;
};

} // namespace engine
