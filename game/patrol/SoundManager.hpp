#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <map>

namespace engine {
class AudioSource;
}

namespace game {

// The day's sound effects. Each source carries its own clip, set by the scene, and plays it once
// over whatever is already playing, so quick hits never cut each other off. Beside the officer's
// hurt and the win, every moment of a day that the player should hear has a cue; a cue the scene
// gave no source plays nothing.
class SoundManager : public engine::Script {
public:
    enum class Cue {
        CatchByCar,      // the car caught a violator
        CatchByBarrier,  // a barrier caught one
        BarrierPlaced,   // a barrier's building starts
        BarrierFinished, // a barrier stands
        Sanitizer,       // a bottle used: heal
        Shield,          // the shield goes up
        BombFuse,        // a virus bomb is dropped and its fuse burns
        BombBlast,       // a bomb goes off
        Escape,          // a violator got away
        Loss,            // the day is lost
        ButtonTap,       // a control pressed
        Refused,         // a tap that cannot be done (no barriers left, a locked day)
        ScoreTick,       // the score counting up
        LevelUp,         // a new experience level
        TileTap,         // the arena: a dark tile tapped
        TileMiss,        // the arena: a light tile tapped
        CampaignComplete // the last day won
    };

    static engine::Handle<SoundManager> instance;

    engine::Handle<engine::AudioSource> DamageTakenClip;
    engine::Handle<engine::AudioSource> WinClip;
    std::map<Cue, engine::Handle<engine::AudioSource>> cues;

    // Plays a cue through the scene's manager, if the scene has one.
    static void play(Cue cue);

    void awake() override;
    void onDestroy() override;

    void PlayDamageTaken();
    void PlayWinClip();

private:
    static void playOnce(const engine::Handle<engine::AudioSource>& source);
};

} // namespace game
