#include "game/patrol/SoundManager.hpp"

#include "engine/audio/AudioSource.hpp"

namespace game {

engine::Handle<SoundManager> SoundManager::instance;

void SoundManager::awake() {
    instance = this;
}

void SoundManager::onDestroy() {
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

} // namespace game
