// The round-trip date-time parser on any text: a date-time it accepts prints in the round-trip
// form and parses back to the same instant and offset.
#include "engine/core/DateTime.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = engine::DateTime::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed)
        return 0;
    const auto again = engine::DateTime::parse(parsed->toString());
    if (!again || !(*again == *parsed) || again->offsetMinutes() != parsed->offsetMinutes())
        std::abort();
    return 0;
}
