#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class AudioSource;
}

namespace game {

// The one music player of the game. The first music object created plays on across scene loads
// (its object also carries DontDestroy); every later one, which each menu load brings along,
// removes itself with its sound source before it makes a sound.
//
// `OverrideExistingMusic` lets a newcomer whose music is a different tune take over instead: the
// playing music stops and the newcomer becomes the instance. A newcomer with the same tune is
// always removed, so returning to a scene never restarts its music.
class BackgroundMusic : public engine::Script {
public:
    static engine::Handle<BackgroundMusic> instance;

    bool OverrideExistingMusic = false;

    void awake() override;
    void onDestroy() override;

private:
    bool playsSameTuneAs(const BackgroundMusic& other) const;
};

} // namespace game
