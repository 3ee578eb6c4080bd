/*
 * Keeps a single music player through the shared `instance` handle: a waking copy either destroys
 * itself or destroys the holder and takes its place, and onDestroy gives the place up.
 */
#include "game/menus/BackgroundMusic.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"

namespace game {

engine::Handle<BackgroundMusic> BackgroundMusic::instance;

namespace {

const engine::AudioClip* clipOf(const BackgroundMusic& music) {
    const auto* source = music.gameObject().getComponent<engine::AudioSource>();
    return source ? source->clip().get() : nullptr;
}

} // namespace

// Runs in awake, before any sound source of the batch is enabled, so a copy never starts playing.
void BackgroundMusic::awake() {
    if (instance && instance.get() != this) {
        if (!OverrideExistingMusic || playsSameTuneAs(*instance)) {
            engine().destroy(gameObject());
            return;
        }
        engine().destroy(instance->gameObject());
    }
    instance = this;
}

void BackgroundMusic::onDestroy() {
    // A rejected or replaced player also ends up here, and must not clear the handle that now
    // belongs to another.
    if (instance.get() == this)
        instance.reset();
}

bool BackgroundMusic::playsSameTuneAs(const BackgroundMusic& other) const {
    const engine::AudioClip* mine = clipOf(*this);
    const engine::AudioClip* theirs = clipOf(other);
    // Two players without a clip count as the same tune; one with and one without do not.
    if (!mine || !theirs)
        return mine == theirs;
    // Different clip objects with the same name are taken for one tune.
    return mine == theirs || mine->name() == theirs->name();
}

} // namespace game
