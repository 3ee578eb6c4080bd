/*
 * Routes the static play calls to the sources of the registered instance.
 */
#include "game/research/LabSounds.hpp"

#include "engine/audio/AudioSource.hpp"

namespace game {

engine::Handle<LabSounds> LabSounds::instance;

void LabSounds::awake() {
    instance = this;
}

void LabSounds::onDestroy() {
    // Another instance may have registered since; its handle must stay.
    if (instance.get() == this)
        instance.reset();
}

void LabSounds::play(Cue cue) {
    if (!instance)
        return;
    if (auto found = instance->cues.find(cue); found != instance->cues.end() && found->second)
        found->second->playOneShot();
}

} // namespace game
