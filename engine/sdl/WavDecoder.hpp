#pragma once

#include "engine/audio/AudioClip.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine {

// Reads WAV files into clips through SDL, which knows every encoding a WAV may hold (8-bit,
// 16-bit, float, ADPCM); the samples are brought to signed 16-bit, keeping rate and channels.
class WavDecoder {
public:
    // The clip is named after the file's stem. Null, with the reason in `error` when given, if the
    // file cannot be read.
    static std::shared_ptr<const AudioClip> load(const std::filesystem::path& file, std::string* error = nullptr);
    static std::shared_ptr<const AudioClip> decode(std::string name, std::span<const std::uint8_t> bytes,
                                                   std::string* error = nullptr);
};

} // namespace engine
