#pragma once

#include "engine/core/DateTime.hpp"
#include "game/foundation/DayLeaderBoard.hpp"
#include "game/foundation/UnlockedCars.hpp"

#include <concepts>
#include <string>
#include <vector>

namespace game {

// The kinds of value the saved-state store can keep. Anything else is a compile error, so a
// `long` or a `const char*` cannot slip into a file in some unplanned form.
template <class T>
concept SaveValue = std::same_as<T, int> || std::same_as<T, bool> || std::same_as<T, std::string> ||
    std::same_as<T, engine::DateTime> || std::same_as<T, UnlockedCars> ||
    std::same_as<T, std::vector<DayLeaderBoard>>;

} // namespace game
