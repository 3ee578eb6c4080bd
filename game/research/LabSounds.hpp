#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <map>

namespace engine {
class AudioSource;
}

namespace game {

// The lab's sound effects, one cue for each thing the player does or is told. Each source carries its
// own clip, set by the scene, and plays it over whatever is playing; a cue the scene gave no source
// plays nothing, and without a lab in the scene nothing plays.
class LabSounds : public engine::Script {
public:
    enum class Cue {
        Tap,     // a card picked, a panel opened or closed
        Refused, // a locked card, a speed-up the coins do not cover, a closed myth deck
        Start,   // a research starts
        Ready,   // a research is done: its question opens
        Right,   // the right answer
        Wrong,   // a wrong answer or the answering time over
        Coins,   // coins paid or collected
        Page,    // a myth card turned
    };

    static engine::Handle<LabSounds> instance;

    std::map<Cue, engine::Handle<engine::AudioSource>> cues;

    static void play(Cue cue);

    void awake() override;
    void onDestroy() override;
};

} // namespace game
