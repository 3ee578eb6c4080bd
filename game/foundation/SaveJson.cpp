/*
 * Converts each kind of saved value to JSON and back. Writing builds the value directly, while
 * reading checks the JSON type before each extraction and throws on a mismatch, so nothing is
 * coerced. Lists and records are read through the single-value conversions, and one bad element
 * therefore fails the whole value instead of giving a partial one.
 */
#include "game/foundation/SaveJson.hpp"

#include <cstdint>
#include <fmt/format.h>
#include <limits>
#include <stdexcept>

namespace game {

namespace {

[[noreturn]] void throwMismatch(std::string_view expected, const SaveJsonValue& found) {
    throw std::runtime_error(fmt::format("expected {}, found {}", expected, found.type_name()));
}

// Returns its argument so that the check can sit inside a larger expression. It is needed before
// looping, because the JSON library also lets a lone number be iterated, as a single element.
const SaveJsonValue& expectArray(const SaveJsonValue& json) {
    if (!json.is_array()) {
        throwMismatch("an array", json);
    }
    return json;
}

const SaveJsonValue& expectObject(const SaveJsonValue& json) {
    if (!json.is_object()) {
        throwMismatch("an object", json);
    }
    return json;
}

} // namespace

SaveJsonValue toSaveJson(int value) {
    return value;
}
SaveJsonValue toSaveJson(bool value) {
    return value;
}
SaveJsonValue toSaveJson(const std::string& value) {
    return value;
}
SaveJsonValue toSaveJson(const engine::DateTime& value) {
    return value.toString();
}

SaveJsonValue toSaveJson(const UnlockedCars& value) {
    SaveJsonValue json = SaveJsonValue::object();
    json["availableCars"] = value.availableCars;
    return json;
}

SaveJsonValue toSaveJson(const std::vector<DayLeaderBoard>& value) {
    // Starting from an explicit array makes an empty list "[]"; a default JSON value would be
    // written as null.
    SaveJsonValue json = SaveJsonValue::array();
    for (const DayLeaderBoard& day : value) {
        // The reference points into the array and holds only until the next element is added, so
        // each record is filled before the loop goes on.
        SaveJsonValue& item = json.emplace_back(SaveJsonValue::object());
        item["_date"] = day._date;
        item["date"] = toSaveJson(day.date);
        item["WinnerGooglePlayName"] = day.WinnerGooglePlayName;
        item["WinnerRealname"] = day.WinnerRealname;
    }
    return json;
}

template <>
int fromSaveJson<int>(const SaveJsonValue& json) {
    // True for signed and unsigned whole numbers; 3.0 is held as floating point and is refused.
    if (!json.is_number_integer()) {
        throwMismatch("a whole number", json);
    }
    constexpr auto lowest = std::numeric_limits<int>::min();
    constexpr auto highest = std::numeric_limits<int>::max();
    // The parser keeps non-negative numbers as unsigned 64-bit and negative ones as signed, so
    // each is compared in its own type. 3000000000 exceeds 2147483647 and is refused;
    // 18446744073709551615 read as signed would turn into -1 and pass.
    const bool fits = json.is_number_unsigned()
                          ? json.get<std::uint64_t>() <= std::uint64_t{highest}
                          : json.get<std::int64_t>() >= lowest && json.get<std::int64_t>() <= highest;
    if (!fits) {
        throw std::out_of_range(fmt::format("{} does not fit a 32-bit integer", json.dump()));
    }
    return json.get<int>();
}

template <>
bool fromSaveJson<bool>(const SaveJsonValue& json) {
    // The numbers 0 and 1 are not accepted as booleans.
    if (!json.is_boolean()) {
        throwMismatch("true or false", json);
    }
    return json.get<bool>();
}

template <>
std::string fromSaveJson<std::string>(const SaveJsonValue& json) {
    if (!json.is_string()) {
        throwMismatch("a string", json);
    }
    return json.get<std::string>();
}

template <>
engine::DateTime fromSaveJson<engine::DateTime>(const SaveJsonValue& json) {
    // Goes through the string conversion first, so a non-string is reported as a type mismatch and
    // only unparsable text as a bad date-time.
    const auto value = engine::DateTime::parse(fromSaveJson<std::string>(json));
    if (!value) {
        throw std::runtime_error(fmt::format("{} is not a date-time in round-trip form", json.dump()));
    }
    return *value;
}

template <>
UnlockedCars fromSaveJson<UnlockedCars>(const SaveJsonValue& json) {
    UnlockedCars cars;
    // A missing "availableCars" member makes at() throw; it is not read as an empty list.
    for (const SaveJsonValue& car : expectArray(expectObject(json).at("availableCars"))) {
        cars.availableCars.push_back(fromSaveJson<int>(car));
    }
    return cars;
}

template <>
std::vector<DayLeaderBoard> fromSaveJson<std::vector<DayLeaderBoard>>(const SaveJsonValue& json) {
    std::vector<DayLeaderBoard> days;
    for (const SaveJsonValue& item : expectArray(json)) {
        expectObject(item);
        // All four members must be present, since at() throws for a missing one; extra members are
        // ignored. The designated initialisers have to follow the field order of DayLeaderBoard.
        days.push_back({
            ._date = fromSaveJson<std::string>(item.at("_date")),
            .date = fromSaveJson<engine::DateTime>(item.at("date")),
            .WinnerGooglePlayName = fromSaveJson<std::string>(item.at("WinnerGooglePlayName")),
            .WinnerRealname = fromSaveJson<std::string>(item.at("WinnerRealname")),
        });
    }
    return days;
}

} // namespace game
