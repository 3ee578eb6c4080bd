/*
 * Turns a component's play, stop and volume calls into voices held by the engine's AudioSystem.
 * The source remembers one voice for its own clip and a list for one-shots, so later volume
 * changes and stops can reach them. Enabling may start the clip, and disabling stops whatever is
 * held.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"

#include <algorithm>

namespace engine {

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // The new volume is kept even when there is no voice to update, and the next play uses it.
    if (!alive() || (main_ == 0 && oneShots_.empty()))
        return;
    AudioSystem& audio = AudioSystem::of(engine());
    audio.setVolume(main_, volume_);
    // Each shot keeps its own scale, so source volume 0.5 with scale 0.8 sends 0.4.
    for (const OneShot& shot : oneShots_)
        audio.setVolume(shot.voice, volume_ * shot.scale);
}

bool AudioSource::canPlay(const char* what) const {
    if (isActiveAndEnabled())
        return true;
    log().warning("Cannot {} a disabled audio source on \"{}\"", what, gameObject().name());
    return false;
}

void AudioSource::play() {
    if (!canPlay("play") || !clip_)
        return;
    AudioSystem& audio = AudioSystem::of(engine());
    // Harmless when main_ is 0 or has ended, because the system ignores voices it does not hold.
    audio.stop(main_);
    main_ = audio.play(clip_, volume_, loop_);
}

void AudioSource::playOneShot(float volumeScale) {
    playOneShot(clip_, volumeScale);
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!canPlay("play a one-shot on"))
        return;
    if (!clip) {
        log().warning("playOneShot on \"{}\" was called without a clip", gameObject().name());
        return;
    }
    AudioSystem& audio = AudioSystem::of(engine());
    // Ended one-shots are dropped before adding another, so the list does not grow with every shot
    // ever played.
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !audio.isPlaying(shot.voice); });
    const float scale = std::max(0.0f, volumeScale);
    // Voice 0 means nothing started, so there is nothing to track.
    if (AudioVoice voice = audio.play(clip, volume_ * scale, false); voice != 0)
        oneShots_.push_back({voice, scale});
}

void AudioSource::stop() {
    if (main_ == 0 && oneShots_.empty())
        return;
    AudioSystem& audio = AudioSystem::of(engine());
    audio.stop(main_);
    for (const OneShot& shot : oneShots_)
        audio.stop(shot.voice);
    main_ = 0;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return main_ != 0 && alive() && AudioSystem::of(engine()).isPlaying(main_);
}

void AudioSource::onEnable() {
    if (playOnAwake_ && clip_)
        play();
}

void AudioSource::onDisable() {
    stop();
}

} // namespace engine
