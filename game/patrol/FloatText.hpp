#pragma once

#include <fmt/format.h>
#include <string>

namespace game {

// A float in its plain text form: the shortest digits that read back as the same value, with no
// trailing ".0" (90 shows "90", 4.5 shows "4.5").
inline std::string floatText(float value) {
    return fmt::format("{}", value);
}

} // namespace game
