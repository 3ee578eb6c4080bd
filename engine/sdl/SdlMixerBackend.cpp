/*
 * Plays clips by converting each one to the device's sample format on first use and starting the
 * result on a free mixer channel. Callers hold a voice number, and channelVoice_ leads from it
 * back to a channel, so a request for a voice whose channel has since gone to another sound has no
 * effect. open() has to succeed before play() starts anything, because the conversion aims at the
 * device format read there.
 */
#include "engine/sdl/SdlMixerBackend.hpp"

#include "engine/audio/AudioClip.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// 0.5 becomes 64 of the mixer's 128 steps. The clamp matters at the low end too: Mix_Volume takes
// a negative level as a query and changes nothing.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

SdlMixerBackend::SdlMixerBackend(int frequency, int channels)
    : frequency_(frequency > 0 ? frequency : 44100), channels_(channels > 0 ? channels : 16) {}

SdlMixerBackend::~SdlMixerBackend() {
    close();
}

bool SdlMixerBackend::open(std::string& error) {
    if (open_)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(frequency_, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device may have been opened with other settings than requested, so clips are converted
    // to what it reports here.
    Uint16 format = 0;
    Mix_QuerySpec(&deviceFrequency_, &format, &deviceChannels_);
    deviceFormat_ = format;
    // 0 marks a channel that has started nothing yet; real voices count up from 1.
    channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(channels_)), 0);
    open_ = true;
    return true;
}

void SdlMixerBackend::close() {
    if (!open_)
        return;
    // Halting comes first, since a playing channel reads the sample bytes that clearing the map
    // frees.
    Mix_HaltChannel(-1);
    for (auto& [clip, converted] : converted_)
        Mix_FreeChunk(converted.chunk); // the samples are ours, freed with the map
    converted_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

// Returns null when the conversion fails. A failure is not stored, so the next play() of the clip
// tries again.
Mix_Chunk* SdlMixerBackend::chunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = converted_.find(clip.get()); it != converted_.end())
        return it->second.chunk;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), clip->sampleRate(),
                          deviceFormat_, static_cast<Uint8>(deviceChannels_), deviceFrequency_) < 0)
        return nullptr;
    const std::size_t length = clip->samples().size() * sizeof(std::int16_t);
    // SDL converts in place, so the buffer needs room for the largest stage, len_mult times the
    // input. Going from mono to stereo alone, 1000 bytes need 2000. The final size, len_cvt, can
    // be smaller, hence the resize afterwards.
    Converted converted{clip, std::vector<unsigned char>(length * static_cast<std::size_t>(cvt.len_mult)),
                        nullptr};
    if (length > 0)
        std::memcpy(converted.bytes.data(), clip->samples().data(), length);
    cvt.buf = converted.bytes.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
        return nullptr;
    converted.bytes.resize(cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length);
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
    if (!converted.chunk)
        return nullptr;
    // The chunk points into the vector's storage, which a move hands over without relocating, so
    // the pointer stays valid inside the map.
    return converted_.emplace(clip.get(), std::move(converted)).first->second.chunk;
}

AudioVoice SdlMixerBackend::play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop,
                                 double) {
    if (!open_ || !clip || clip->samples().empty())
        return 0;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk)
        return 0;
    // Channel -1 asks for the first free one; a loop count of -1 repeats endlessly and 0 plays
    // once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: make room rather than drop the sound.
        channelVoice_.resize(
            static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2)), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0)
            return 0;
    }
    // A mixer channel keeps the level of its previous sound, so it is set anew for each play.
    Mix_Volume(channel, mixerVolume(volume));
    const AudioVoice voice = next_++;
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

// A channel is reused once its sound ends, so a voice owns its channel only while the channel
// still names it.
int SdlMixerBackend::channelOf(AudioVoice voice) const {
    if (voice == 0)
        return -1;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void SdlMixerBackend::stop(AudioVoice voice, double) {
    // The check is essential: the mixer reads channel -1 as all channels, so an ended voice would
    // silence everything.
    if (int channel = channelOf(voice); channel >= 0)
        Mix_HaltChannel(channel);
}

void SdlMixerBackend::setVolume(AudioVoice voice, float volume, double) {
    if (int channel = channelOf(voice); channel >= 0)
        Mix_Volume(channel, mixerVolume(volume));
}

bool SdlMixerBackend::isPlaying(AudioVoice voice, double) const {
    const int channel = channelOf(voice);
    // A finished sound stays listed in channelVoice_ until its channel is reused, so the mixer has
    // to be asked as well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

} // namespace engine
