#pragma once

#include "game/foundation/SaveValue.hpp"

#include <nlohmann/json.hpp>

// The JSON form of each kind of saved value: numbers, true/false, strings, a date-time as its
// round-trip string, records as objects whose members are the fields by name, lists as arrays.
// Records keep their members in field order on disk, which makes the files easy to read.
namespace game {

using SaveJsonValue = nlohmann::ordered_json;

SaveJsonValue toSaveJson(int value);
SaveJsonValue toSaveJson(bool value);
SaveJsonValue toSaveJson(const std::string& value);
SaveJsonValue toSaveJson(const engine::DateTime& value);
SaveJsonValue toSaveJson(const UnlockedCars& value);
SaveJsonValue toSaveJson(const std::vector<DayLeaderBoard>& value);

// Throws (a std::exception) when the JSON does not hold a value of kind T. Numbers must be whole and
// fit an int: a silently truncated count would be worse than a reported fault.
template <SaveValue T>
T fromSaveJson(const SaveJsonValue& json);

template <>
int fromSaveJson<int>(const SaveJsonValue& json);
template <>
bool fromSaveJson<bool>(const SaveJsonValue& json);
template <>
std::string fromSaveJson<std::string>(const SaveJsonValue& json);
template <>
engine::DateTime fromSaveJson<engine::DateTime>(const SaveJsonValue& json);
template <>
UnlockedCars fromSaveJson<UnlockedCars>(const SaveJsonValue& json);
template <>
std::vector<DayLeaderBoard> fromSaveJson<std::vector<DayLeaderBoard>>(const SaveJsonValue& json);

} // namespace game
