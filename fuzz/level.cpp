// The level loader on any bytes: it must refuse what it cannot read with a LevelError, and what it
// accepts must pass its own validation again.
#include "scenes/level/LevelError.hpp"
#include "scenes/level/LevelLoader.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const scenes::LevelFile level = scenes::LevelLoader::parse(text, "fuzz.level");
        scenes::LevelLoader::validate(level);
    } catch (const scenes::LevelError&) {
    }
    return 0;
}
