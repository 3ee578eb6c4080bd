#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class AudioSource;
}

namespace game {

// The day's two sound effects. Each source carries its own clip, set by the scene, and plays it once
// over whatever is already playing, so quick hits never cut each other off.
class SoundManager : public engine::Script {
public:
    static engine::Handle<SoundManager> instance;

    engine::Handle<engine::AudioSource> DamageTakenClip;
    engine::Handle<engine::AudioSource> WinClip;

    void awake() override;
    void onDestroy() override;

    void PlayDamageTaken();
    void PlayWinClip();

private:
    static void playOnce(const engine::Handle<engine::AudioSource>& source);
};

} // namespace game
