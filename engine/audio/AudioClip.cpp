#include "engine/audio/AudioClip.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace engine {

namespace {

float wave(AudioClip::Waveform waveform, double phase) { // phase in [0, 1)
    switch (waveform) {
    case AudioClip::Waveform::Sine:
        return static_cast<float>(std::sin(2 * std::numbers::pi * phase));
    case AudioClip::Waveform::Square:
        return phase < 0.5 ? 1.0f : -1.0f;
    case AudioClip::Waveform::Triangle:
        return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
    case AudioClip::Waveform::Sawtooth:
        return static_cast<float>(2 * phase - 1);
    }
    return 0;
}

// Appends `count` samples of one note; the fade at each end (5 ms, or a quarter of a short note)
// keeps the step from silence to full level from sounding as a click.
void appendNote(std::vector<std::int16_t>& out, AudioClip::Note note, std::size_t count, float volume,
                AudioClip::Waveform waveform, int rate) {
    const std::size_t fade = std::min<std::size_t>(static_cast<std::size_t>(rate / 200), count / 4);
    const float level = std::clamp(volume, 0.0f, 1.0f) * 32767.0f;
    for (std::size_t i = 0; i < count; ++i) {
        float envelope = 1;
        if (fade > 0)
            envelope = std::min({1.0f, static_cast<float>(i) / static_cast<float>(fade),
                                 static_cast<float>(count - 1 - i) / static_cast<float>(fade)});
        const double phase =
            std::fmod(static_cast<double>(note.frequencyHz) * static_cast<double>(i) / rate, 1.0);
        const float sample = note.frequencyHz > 0 ? wave(waveform, phase) * envelope * level : 0.0f;
        out.push_back(static_cast<std::int16_t>(std::lround(sample)));
    }
}

} // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate > 0 ? sampleRate : 44100),
      channels_(channels > 0 ? channels : 1), samples_(std::move(samples)) {
    // A partial last frame cannot be played; drop it.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
}

std::shared_ptr<const AudioClip> AudioClip::fromSamples(std::string name, int sampleRate, int channels,
                                                        std::vector<std::int16_t> samples) {
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, channels, std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::tone(std::string name, float frequencyHz, float seconds,
                                                 float volume, Waveform waveform, int sampleRate) {
    return tune(std::move(name), {{frequencyHz, seconds}}, volume, waveform, sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::tune(std::string name, const std::vector<Note>& notes,
                                                 float volume, Waveform waveform, int sampleRate) {
    const int rate = sampleRate > 0 ? sampleRate : 22050;
    std::vector<std::int16_t> samples;
    // Notes end on the sample nearest to where the tune's clock says, so a long tune keeps time.
    double end = 0;
    for (const Note& note : notes) {
        end += std::max(0.0f, note.seconds);
        const auto last = static_cast<std::size_t>(std::llround(end * rate));
        appendNote(samples, note, last - std::min(last, samples.size()), volume, waveform, rate);
    }
    return fromSamples(std::move(name), rate, 1, std::move(samples));
}

} // namespace engine
