#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory as signed 16-bit samples, channels interleaved, at its own sample rate.
// Decoded from a WAV file (see WavDecoder in the window back end), or made in code (a tone, a tune, raw samples) so the game can ship its
// sounds without assets. Clips are shared and never change once made.
class AudioClip {
public:
    enum class Waveform { Sine, Square, Triangle, Sawtooth };
    // One note of a tune; a frequency of 0 is a rest.
    struct Note {
        float frequencyHz;
        float seconds;
    };

    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    static std::shared_ptr<const AudioClip> fromSamples(std::string name, int sampleRate, int channels,
                                                        std::vector<std::int16_t> samples);
    // A mono tone of `volume` (0 to 1) with short fades at both ends so it does not click.
    static std::shared_ptr<const AudioClip> tone(std::string name, float frequencyHz, float seconds,
                                                 float volume = 0.5f, Waveform waveform = Waveform::Sine,
                                                 int sampleRate = 22050);
    // Notes played one after another, each faded in and out like a tone.
    static std::shared_ptr<const AudioClip> tune(std::string name, const std::vector<Note>& notes,
                                                 float volume = 0.5f, Waveform waveform = Waveform::Sine,
                                                 int sampleRate = 22050);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // Length in seconds.
    double length() const { return static_cast<double>(frames()) / sampleRate_; }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<std::int16_t> samples_;
};

} // namespace engine
