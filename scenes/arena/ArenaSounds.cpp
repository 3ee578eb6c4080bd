/*
 * Makes the arena's sound effects from notes in code and attaches them to objects as audio
 * sources. Each clip is created on first use and then kept for the life of the program, while
 * every request for a sound adds a fresh source that shares the clip. The run's sounds are
 * gathered in one sound manager; the panels ask for answer and control sounds on objects of their
 * own.
 */
#include "scenes/arena/ArenaSounds.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "game/patrol/SoundManager.hpp"

#include <memory>

namespace scenes::arena {

namespace {

using engine::AudioClip;
using Clip = std::shared_ptr<const AudioClip>;

// Adds a new source on every call, so an object may carry several. Play-on-awake is turned off so
// that the sound waits to be asked for.
engine::AudioSource& effect(engine::GameObject& object, Clip clip) {
    auto& source = object.addComponent<engine::AudioSource>(std::move(clip));
    source.setPlayOnAwake(false);
    return source;
}

// Clips never change once made, so every arena and quiz shares one of each.
const Clip& tileTap() {
    static const Clip clip =
        AudioClip::tune("arena-tap", {{880, 0.05f}, {1318.5f, 0.06f}}, 0.35f, AudioClip::Waveform::Triangle);
    return clip;
}
const Clip& tileMiss() {
    static const Clip clip =
        AudioClip::tune("arena-miss", {{196, 0.09f}, {147, 0.18f}}, 0.4f, AudioClip::Waveform::Square);
    return clip;
}
const Clip& gameOver() {
    static const Clip clip = AudioClip::tune("arena-over", {{659.25f, 0.14f}, {523.25f, 0.14f}, {392, 0.32f}},
                                             0.4f, AudioClip::Waveform::Triangle);
    return clip;
}
const Clip& control() {
    static const Clip clip =
        AudioClip::tone("arena-control", 1046.5f, 0.035f, 0.25f, AudioClip::Waveform::Sine);
    return clip;
}
const Clip& right() {
    static const Clip clip = AudioClip::tune("answer-right", {{783.99f, 0.1f}, {1046.5f, 0.22f}}, 0.4f,
                                             AudioClip::Waveform::Triangle);
    return clip;
}
const Clip& wrong() {
    static const Clip clip = AudioClip::tune("answer-wrong", {{329.63f, 0.12f}, {246.94f, 0.24f}}, 0.4f,
                                             AudioClip::Waveform::Sine);
    return clip;
}

} // namespace

game::SoundManager& buildArenaSounds(engine::Engine& engine) {
    engine::GameObject& object = engine.createObject("Sounds");
    auto& sounds = object.addComponent<game::SoundManager>();
    using Cue = game::SoundManager::Cue;
    // Each cue has its own source on the one object, and the manager keeps plain pointers to them,
    // so they must stay on it as long as it plays.
    sounds.cues[Cue::TileTap] = &effect(object, tileTap());
    sounds.cues[Cue::TileMiss] = &effect(object, tileMiss());
    sounds.cues[Cue::Loss] = &effect(object, gameOver());
    sounds.cues[Cue::ButtonTap] = &controlSound(object);
    return sounds;
}

engine::AudioSource& rightAnswerSound(engine::GameObject& object) {
    return effect(object, right());
}

engine::AudioSource& wrongAnswerSound(engine::GameObject& object) {
    return effect(object, wrong());
}

// Call this once per panel and share the result among its buttons, as the quiz does; calling it
// per button would pile up sources.
engine::AudioSource& controlSound(engine::GameObject& object) {
    return effect(object, control());
}

} // namespace scenes::arena
