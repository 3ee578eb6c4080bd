/*
 * Turns a WAV file or its bytes in memory into an AudioClip of signed 16-bit samples. Loading
 * reads the whole file into a buffer and passes it to the decoding step, so both entry points
 * share one path: SDL parses the WAV, converts the sample format where needed, and the result is
 * copied into the clip. Failures return null with a reason that carries SDL's own error text.
 */
#include "engine/sdl/WavDecoder.hpp"

#include <SDL.h>
#include <algorithm>
#include <cstring>

namespace engine {

namespace {

void setError(std::string* error, std::string message) {
    if (error)
        *error = std::move(message);
}

} // namespace

std::shared_ptr<const AudioClip> WavDecoder::load(const std::filesystem::path& file, std::string* error) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) {
        setError(error, "cannot open " + file.string() + ": " + SDL_GetError());
        return nullptr;
    }
    std::vector<std::uint8_t> bytes;
    const Sint64 size = SDL_RWsize(stream);
    // A stream of unknown size reports a negative number; that and an empty file leave the buffer
    // empty, and decode then reports the failure. The second resize trims the buffer to what was
    // really read.
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        bytes.resize(SDL_RWread(stream, bytes.data(), 1, bytes.size()));
    }
    SDL_RWclose(stream);
    return decode(file.stem().string(), bytes, error);
}

std::shared_ptr<const AudioClip> WavDecoder::decode(std::string name, std::span<const std::uint8_t> bytes,
                                                      std::string* error) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the stream itself, on failure too, so it must not be closed again
    // here.
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &wavFormat, &buffer, &length)) {
        setError(error, std::string("not a readable WAV: ") + SDL_GetError());
        return nullptr;
    }
    // Bring any sample format SDL reads to signed 16-bit, keeping rate and channels.
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS,
                                        wavFormat.channels, wavFormat.freq);
    if (built < 0) {
        SDL_FreeWAV(buffer);
        setError(error, std::string("unsupported WAV format: ") + SDL_GetError());
        return nullptr;
    }
    // SDL converts in place, so the buffer must hold the largest intermediate size, len_mult times
    // the input. SDL's own WAV buffer is only as long as the data, hence the copy.
    std::vector<Uint8> converted(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::copy(buffer, buffer + length, converted.begin());
    SDL_FreeWAV(buffer);
    std::size_t bytesOut = length;
    // 1 means a conversion is needed, 0 that the samples are already in the target format.
    // Converting 1000 bytes of 8-bit audio gives len_cvt 2000, so 1000 samples.
    if (built == 1) {
        cvt.buf = converted.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            setError(error, std::string("cannot convert WAV samples: ") + SDL_GetError());
            return nullptr;
        }
        bytesOut = static_cast<std::size_t>(cvt.len_cvt);
    }
    std::vector<std::int16_t> samples(bytesOut / sizeof(std::int16_t));
    std::memcpy(samples.data(), converted.data(), samples.size() * sizeof(std::int16_t));
    return AudioClip::fromSamples(std::move(name), wavFormat.freq, wavFormat.channels, std::move(samples));
}

} // namespace engine
