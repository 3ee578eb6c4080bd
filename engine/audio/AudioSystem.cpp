/*
 * Routes playback to one backend and keeps a map from each started voice to the volume its caller
 * asked for. Master volume and mute are applied only on the way to the backend, so the map can
 * restore every level later. Finished voices leave the map at the end of the frame.
 */
#include "engine/audio/AudioSystem.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/headless/RecordingAudioBackend.hpp"
#include "engine/core/Engine.hpp"

#include <algorithm>

namespace engine {

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend) : engine_(engine) {
    setBackend(std::move(backend));
}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::of(Engine& engine) {
    if (auto* system = engine.system<AudioSystem>())
        return *system;
    return engine.addSystem<AudioSystem>(engine);
}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Old voices must stop before backend_ is replaced, since their numbers belong to the old
    // backend. During construction the map is empty, so the still null backend_ is not touched.
    for (const auto& [voice, volume] : voices_)
        backend_->stop(voice, now());
    voices_.clear();
    std::string error;
    if (backend && !backend->open(error)) {
        engine_.log().warning("No sound: {} could not open the audio device ({}); playing silently",
                              backend->name(), error);
        backend.reset();
    }
    // backend_ is never left null, which lets the other methods use it unchecked.
    backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

RecordingAudioBackend* AudioSystem::recorder() {
    return dynamic_cast<RecordingAudioBackend*>(backend_.get());
}

double AudioSystem::now() const {
    return engine_.time().unscaledTime;
}

float AudioSystem::effective(float volume) const {
    // A request of 0.5 under a master volume of 0.5 gives 0.25; a request of 3 counts as 1.
    return muted_ ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * masterVolume_;
}

AudioVoice AudioSystem::play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip)
        return 0;
    const AudioVoice voice = backend_->play(clip, effective(volume), loop, now());
    // Stores the requested volume, not the effective one, so a sound started while muted gets its
    // level back on unmuting.
    if (voice != 0)
        voices_[voice] = volume;
    return voice;
}

void AudioSystem::stop(AudioVoice voice) {
    // Erasing first makes a second stop, or a stop of voice 0, do nothing.
    if (voices_.erase(voice) > 0)
        backend_->stop(voice, now());
}

void AudioSystem::setVolume(AudioVoice voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end())
        return;
    it->second = volume;
    backend_->setVolume(voice, effective(volume), now());
}

bool AudioSystem::isPlaying(AudioVoice voice) const {
    // The backend is asked too, because a sound may have ended since the last endFrame.
    return voices_.contains(voice) && backend_->isPlaying(voice, now());
}

void AudioSystem::setMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    resendVolumes();
}

void AudioSystem::setMuted(bool muted) {
    muted_ = muted;
    resendVolumes();
}

void AudioSystem::resendVolumes() {
    for (const auto& [voice, volume] : voices_)
        backend_->setVolume(voice, effective(volume), now());
}

void AudioSystem::endFrame(Engine&) {
    std::erase_if(voices_, [&](const auto& entry) { return !backend_->isPlaying(entry.first, now()); });
}

} // namespace engine
