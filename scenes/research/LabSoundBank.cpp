/*
 * Gives the scene one object that carries a game::LabSounds and an audio source for each row of a
 * fixed table, each source filed under its row's cue. The clips are made from pitches and lengths
 * on the first call and then stay in a static table, while the object and its sources are created
 * anew on each call.
 */
#include "scenes/research/LabSoundBank.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "game/research/LabSounds.hpp"

#include <memory>

namespace scenes::research {

namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;
using Cue = game::LabSounds::Cue;
using Waveform = engine::AudioClip::Waveform;

struct Effect {
    Cue cue;
    Clip clip;
};

// Made once: clips never change and every visit shares them.
const std::vector<Effect>& effects() {
    // Each row becomes one source, so a new cue needs a row here to be heard. The pairs are pitch
    // and length in playing order: the refusal falls from 196 to 147 and lasts 0.09 + 0.14 = 0.23.
    static const std::vector<Effect> made = {
        {Cue::Tap, engine::AudioClip::tone("lab-tap", 880, 0.05f, 0.3f, Waveform::Sine)},
        {Cue::Refused,
         engine::AudioClip::tune("lab-refused", {{196, 0.09f}, {147, 0.14f}}, 0.4f, Waveform::Square)},
        {Cue::Start, engine::AudioClip::tune("lab-start", {{392, 0.08f}, {523.25f, 0.08f}, {659.25f, 0.14f}},
                                             0.4f, Waveform::Triangle)},
        {Cue::Ready,
         engine::AudioClip::tune("lab-ready", {{783.99f, 0.12f}, {1046.5f, 0.22f}}, 0.4f, Waveform::Sine)},
        {Cue::Right, engine::AudioClip::tune(
                         "lab-right", {{523.25f, 0.1f}, {659.25f, 0.1f}, {783.99f, 0.1f}, {1046.5f, 0.3f}},
                         0.45f, Waveform::Triangle)},
        {Cue::Wrong,
         engine::AudioClip::tune("lab-wrong", {{311.13f, 0.16f}, {233.08f, 0.3f}}, 0.45f, Waveform::Square)},
        {Cue::Coins, engine::AudioClip::tune("lab-coins", {{1318.5f, 0.06f}, {1760, 0.06f}, {2093, 0.12f}},
                                             0.35f, Waveform::Sine)},
        {Cue::Page,
         engine::AudioClip::tune("lab-page", {{659.25f, 0.05f}, {987.77f, 0.09f}}, 0.3f, Waveform::Triangle)},
    };
    return made;
}

} // namespace

void buildLabSounds(engine::Engine& engine) {
    engine::GameObject& object = engine.createObject("Sounds");
    auto& sounds = object.addComponent<game::LabSounds>();
    for (const Effect& effect : effects()) {
        auto& source = object.addComponent<engine::AudioSource>(effect.clip);
        // Without this the effects would sound together as the scene wakes.
        source.setPlayOnAwake(false);
        // The source sits on the same object as the LabSounds that refers to it, so the two live
        // equally long.
        sounds.cues[effect.cue] = &source;
    }
}

} // namespace scenes::research
