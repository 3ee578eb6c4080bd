/*
 * Builds small WAV files byte by byte, writes them to a temporary folder and loads them through
 * WavDecoder. The good files check that rate, channels and samples survive and that 8-bit sound is
 * widened to 16 bits. The bad ones check that the caller gets no clip but does get a reason.
 */
#include "engine/sdl/WavDecoder.hpp"
#include "support/TempDir.hpp"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::AudioClip;

// Writes the lowest byte first. A negative sample arrives as its two's complement, so -1000 in two
// bytes is 18 FC in hex. The count must not pass 4, the width of the value.
void putLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A PCM WAV file: 8-bit samples are unsigned bytes, 16-bit ones signed little-endian.
std::vector<std::uint8_t> wav(int rate, int channels, int bits, const std::vector<int>& samples) {
    std::vector<std::uint8_t> data;
    for (int s : samples)
        putLE(data, static_cast<std::uint32_t>(s), bits / 8);
    std::vector<std::uint8_t> out{'R', 'I', 'F', 'F'};
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk with
    // its header, 8 for the data header, then the samples. Five 16-bit samples give 46.
    putLE(out, static_cast<std::uint32_t>(36 + data.size()), 4);
    for (char c : std::string("WAVEfmt "))
        out.push_back(static_cast<std::uint8_t>(c));
    putLE(out, 16, 4);
    putLE(out, 1, 2); // PCM
    putLE(out, static_cast<std::uint32_t>(channels), 2);
    putLE(out, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame: 16000 and 2 for 8000 Hz, 16-bit mono.
    putLE(out, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    putLE(out, static_cast<std::uint32_t>(channels * bits / 8), 2);
    putLE(out, static_cast<std::uint32_t>(bits), 2);
    for (char c : std::string("data"))
        out.push_back(static_cast<std::uint8_t>(c));
    putLE(out, static_cast<std::uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

void write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before a
    // test loads the file.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(WavDecodingTest, SixteenBitMonoKeepsItsSamples) {
    test::TempDir dir;
    // Both ends of the 16-bit range are included, so a slip in sign or scaling would show.
    write(dir / "siren.wav", wav(8000, 1, 16, {0, 1000, -1000, 32767, -32768}));
    std::string error;
    auto clip = engine::WavDecoder::load(dir / "siren.wav", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "siren");
    EXPECT_EQ(clip->sampleRate(), 8000);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{0, 1000, -1000, 32767, -32768}));
}

TEST(WavDecodingTest, EightBitStereoBecomesSixteenBit) {
    test::TempDir dir;
    write(dir / "click.wav", wav(11025, 2, 8, {128, 255, 0, 128, 192, 64}));
    auto clip = engine::WavDecoder::load(dir / "click.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frames(), 3u);
    // Silence is 128 in unsigned 8-bit sound, so a sample becomes (value - 128) x 256: 255 gives
    // 32512 and 64 gives -16384. Six samples over two channels make three frames.
    const std::vector<int> expected{0, 32512, -32768, 0, 16384, -16384};
    // The tolerance is one 8-bit step, which also admits a decoder that stretches 255 up to 32767.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(clip->samples()[i], expected[i], 256) << "sample " << i;
}

TEST(WavDecodingTest, UnreadableFilesGiveNoClipAndAReason) {
    test::TempDir dir;
    // Seven bytes: the opening tag is right, but the file ends inside the size field.
    write(dir / "broken.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
    for (const char* name : {"broken.wav", "missing.wav"}) {
        // Declared inside the loop, so the first file's message cannot pass for the second's.
        std::string error;
        EXPECT_FALSE(engine::WavDecoder::load(dir / name, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

} // namespace
