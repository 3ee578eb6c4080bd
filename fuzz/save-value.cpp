// The saved-state store's reading of a key's file, on any bytes: the text (a byte-order mark
// allowed) parsed as JSON and converted to each kind of value. A value that reads must write back
// to the same text and read again to the same value.
#include "game/foundation/SaveJson.hpp"
#include "game/foundation/TextFile.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>

namespace {

template <class T>
void roundTrip(const game::SaveJsonValue& json) {
    T value;
    try {
        value = game::fromSaveJson<T>(json);
    } catch (const std::exception&) {
        return; // not a value of this kind: the store reads it as the kind's zero value
    }
    const std::string written = game::toSaveJson(value).dump();
    if (!(game::fromSaveJson<T>(game::SaveJsonValue::parse(written)) == value))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text =
        game::TextFile::withoutByteOrderMark(std::string_view(reinterpret_cast<const char*>(data), size));
    game::SaveJsonValue json;
    try {
        json = game::SaveJsonValue::parse(text);
    } catch (const std::exception&) {
        return 0;
    }
    roundTrip<int>(json);
    roundTrip<bool>(json);
    roundTrip<std::string>(json);
    roundTrip<engine::DateTime>(json);
    roundTrip<game::UnlockedCars>(json);
    roundTrip<std::vector<game::DayLeaderBoard>>(json);
    return 0;
}
