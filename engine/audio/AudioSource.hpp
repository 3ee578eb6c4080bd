#pragma once

#include "engine/audio/AudioVoice.hpp"
#include "engine/core/Component.hpp"

#include <memory>
#include <vector>

namespace engine {

class AudioClip;

// A sound player on an object: its own clip, played with play() (restarting it) or once over
// whatever is playing with playOneShot(). Playback is in real time, unaffected by the time scale.
// With playOnAwake the clip starts whenever the source becomes active and enabled; disabling or
// destroying the source stops all its sounds.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {}

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void setVolume(float volume); // 0 to 1; reaches the sounds already playing
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; } // for the next play()
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Starts the clip from the beginning, cutting off a previous play() (not the one-shots).
    void play();
    // Plays the source's clip, or another, once over whatever is playing.
    void playOneShot(float volumeScale = 1);
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    // Stops everything this source plays.
    void stop();
    // Whether the clip started by play() still sounds (one-shots do not count).
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override;

private:
    struct OneShot {
        AudioVoice voice;
        float scale;
    };
    bool canPlay(const char* what) const;

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = true;
    AudioVoice main_ = 0;
    std::vector<OneShot> oneShots_;
};

} // namespace engine
