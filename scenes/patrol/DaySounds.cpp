/*
 * Makes the day's "Sounds" object with a SoundManager and two audio sources beside it, each
 * holding a tune generated in code. The tunes outlive the day; the object and its sources are made
 * anew at each call.
 */
#include "scenes/patrol/DaySounds.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "game/patrol/SoundManager.hpp"

#include <memory>

namespace scenes {

namespace {

// Play on awake is switched off here, as a source is meant to wait for the manager.
engine::AudioSource& effect(engine::GameObject& object, std::shared_ptr<const engine::AudioClip> clip) {
    auto& source = object.addComponent<engine::AudioSource>(std::move(clip));
    source.setPlayOnAwake(false);
    return source;
}

// Two falling notes, 220 then 165, the second twice as long as the first.
std::shared_ptr<const engine::AudioClip> damageTaken() {
    return engine::AudioClip::tune("damage-taken", {{220, 0.08f}, {165, 0.16f}}, 0.45f,
                                   engine::AudioClip::Waveform::Square);
}

std::shared_ptr<const engine::AudioClip> dayWon() {
    // C, E, G and the C above: a short major arpeggio.
    return engine::AudioClip::tune("day-won",
                                   {{523.25f, 0.12f}, {659.25f, 0.12f}, {783.99f, 0.12f}, {1046.5f, 0.4f}},
                                   0.45f, engine::AudioClip::Waveform::Triangle);
}

} // namespace

game::SoundManager& buildDaySounds(engine::Engine& engine) {
    engine::GameObject& object = engine.createObject("Sounds");
    auto& sounds = object.addComponent<game::SoundManager>();
    // Made once: clips never change and every day shares them.
    static const auto damage = damageTaken();
    static const auto win = dayWon();
    // Despite their names, the manager's clip fields take sources. Each effect has its own, so the
    // two do not share one player.
    sounds.DamageTakenClip = &effect(object, damage);
    sounds.WinClip = &effect(object, win);
    return sounds;
}

} // namespace scenes
