/*
 * Cues go through the static entry point to whichever manager registered itself in awake, while
 * the two named clips play on the object itself. Both routes end in playOnce, which skips an unset
 * source.
 */
#include "game/patrol/SoundManager.hpp"

#include "engine/audio/AudioSource.hpp"

namespace game {

engine::Handle<SoundManager> SoundManager::instance;

void SoundManager::awake() {
    instance = this;
}

void SoundManager::onDestroy() {
    // A newer manager may already have taken the handle, so it is cleared only by its holder.
    if (instance.get() == this)
        instance.reset();
}

void SoundManager::playOnce(const engine::Handle<engine::AudioSource>& source) {
    if (source)
        source->playOneShot();
}

void SoundManager::PlayDamageTaken() {
    playOnce(DamageTakenClip);
}

void SoundManager::PlayWinClip() {
    playOnce(WinClip);
}

void SoundManager::play(Cue cue) {
    if (!instance)
        return;
    if (auto found = instance->cues.find(cue); found != instance->cues.end())
        playOnce(found->second);
}

} // namespace game
