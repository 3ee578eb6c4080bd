#pragma once

#include "engine/audio/AudioBackend.hpp"
#include "engine/audio/AudioRecord.hpp"

#include <map>
#include <vector>

namespace engine {

// The silent backend of headless runs and tests: plays nothing, remembers every play, stop and
// volume change with its time, and keeps each sound "playing" for its clip's length (for ever when
// looping) so that isPlaying answers as it would with a device.
class RecordingAudioBackend : public AudioBackend {
public:
    bool open(std::string&) override { return true; }
    std::string_view name() const override { return "recorder"; }

    AudioVoice play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop,
                    double now) override;
    void stop(AudioVoice voice, double now) override;
    void setVolume(AudioVoice voice, float volume, double now) override;
    bool isPlaying(AudioVoice voice, double now) const override;

    const std::vector<AudioRecord>& records() const { return records_; }
    // The play records, optionally of one clip only.
    std::vector<AudioRecord> plays(std::string_view clip = {}) const;
    // Names of the clips sounding at `now` (playing with a volume above 0), in the order they began.
    std::vector<std::string> audible(double now) const;
    float volumeOf(AudioVoice voice) const;
    void clear() { records_.clear(); }

private:
    struct Voice {
        std::string clip;
        double start;
        double length;
        bool loop;
        float volume;
        bool stopped = false;
    };
    std::vector<AudioRecord> records_;
    std::map<AudioVoice, Voice> voices_;
    AudioVoice next_ = 1;
};

} // namespace engine
