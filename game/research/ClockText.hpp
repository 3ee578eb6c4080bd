#pragma once

#include <algorithm>
#include <fmt/format.h>
#include <string>

namespace game {

// A research time as hours, minutes and seconds, two digits each: 6 s reads 00:00:06, 360 s
// 00:06:00. Time already past reads 00:00:00.
inline std::string clockText(long long seconds) {
    seconds = std::max(seconds, 0LL);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

} // namespace game
