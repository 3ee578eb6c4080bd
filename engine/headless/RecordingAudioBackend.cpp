/*
 * Keeps a log of audio calls and a table of voices, and works out from clip lengths and the
 * caller's times what would be sounding. Each play adds a voice under a fresh id; stop and
 * setVolume look it up there, and isPlaying decides from its start, length, loop flag and stopped
 * mark. No clock is read, so answers depend on the `now` passed in.
 */
#include "engine/headless/RecordingAudioBackend.hpp"

#include "engine/audio/AudioClip.hpp"

namespace engine {

AudioVoice RecordingAudioBackend::play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop,
                                       double now) {
    // Sounds that have ended are forgotten, so a long headless run keeps only what still plays.
    std::erase_if(voices_, [&](const auto& entry) { return !isPlaying(entry.first, now); });
    const AudioVoice voice = next_++;
    voices_[voice] = Voice{clip->name(), now, clip->length(), loop, volume};
    records_.push_back({AudioRecord::Kind::Play, now, voice, clip->name(), volume, loop});
    return voice;
}

void RecordingAudioBackend::stop(AudioVoice voice, double now) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !isPlaying(voice, now))
        return;
    // The voice is only marked: its entry stays, so volumeOf still answers for it until the next
    // play sweeps it out.
    it->second.stopped = true;
    records_.push_back(
        {AudioRecord::Kind::Stop, now, voice, it->second.clip, it->second.volume, it->second.loop});
}

void RecordingAudioBackend::setVolume(AudioVoice voice, float volume, double now) {
    auto it = voices_.find(voice);
    // Setting the volume a voice already has adds no record.
    if (it == voices_.end() || it->second.volume == volume)
        return;
    it->second.volume = volume;
    records_.push_back({AudioRecord::Kind::Volume, now, voice, it->second.clip, volume, it->second.loop});
}

bool RecordingAudioBackend::isPlaying(AudioVoice voice, double now) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.stopped)
        return false;
    // The end is exclusive: a clip of length 2 started at 10 plays at 11.9 but not at 12.
    return it->second.loop || now < it->second.start + it->second.length;
}

std::vector<AudioRecord> RecordingAudioBackend::plays(std::string_view clip) const {
    std::vector<AudioRecord> found;
    for (const AudioRecord& record : records_)
        if (record.kind == AudioRecord::Kind::Play && (clip.empty() || record.clip == clip))
            found.push_back(record);
    return found;
}

std::vector<std::string> RecordingAudioBackend::audible(double now) const {
    std::vector<std::string> names;
    // Ids only grow and the map is sorted by id, so this order is the order of the plays.
    for (const auto& [voice, v] : voices_)
        if (v.volume > 0 && isPlaying(voice, now))
            names.push_back(v.clip);
    return names;
}

float RecordingAudioBackend::volumeOf(AudioVoice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

} // namespace engine
