/*
 * Reads the header of a level file one line at a time into a LevelFile, guided by a table of keys.
 * read() splits the line, finds the key in the table and calls its function, which converts the
 * value and stores it. Converters know nothing of files or lines: they throw a BadValue, and
 * read() turns it into a LevelError with the exact place. read() returns true for a stored value
 * and false at the "map:" line, where the header ends. It also records each key in seen_, which
 * finish() checks for required keys, so finish() has to come after the last header line.
 */
#include "scenes/level/LevelHeaderReader.hpp"

#include "game/foundation/MessageText.hpp"
#include "scenes/level/LevelError.hpp"
#include "scenes/level/LevelMapReader.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <type_traits>
#include <vector>

namespace scenes {

namespace {

// A value that does not fit its key; the reader adds the place.
struct BadValue {
    std::string reason;
};

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // The characters pass through unsigned char because std::tolower is undefined for negative
    // values, which a plain char can hold for bytes outside ASCII.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Returns a view into the caller's text, not a copy, so it is valid only as long as that text.
// Blank text gives an empty view.
std::string_view trimmed(std::string_view text) {
    auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The whole text must be the number: "90s" or "ninety" are refused rather than read as 90 or 0.
template <typename Number>
Number number(std::string_view key, std::string_view text, Number min, Number max, std::string_view unit) {
    // Number is deduced from the bounds, so the caller picks the type by how it writes them. Both
    // bounds are allowed values.
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        // A second try as a double only picks the better message: "2.5" for a whole-number key is
        // a number but not a whole one, while "90s" fails both ways.
        if constexpr (std::is_integral_v<Number>) {
            double ignored{};
            auto [fend, ferror] = std::from_chars(text.data(), text.data() + text.size(), ignored);
            if (ferror == std::errc{} && fend == text.data() + text.size()) {
                throw BadValue{fmt::format("{}: '{}' is not a whole number", key, game::shownInMessage(text))};
            }
        }
        throw BadValue{fmt::format("{}: '{}' is not a number", key, game::shownInMessage(text))};
    }
    // NaN compares false with both bounds, so without this test it would pass the range check
    // below.
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) { // from_chars takes "nan" and "inf" for numbers
            throw BadValue{fmt::format("{}: '{}' is not a number", key, game::shownInMessage(text))};
        }
    }
    if (value < min || value > max) {
        throw BadValue{fmt::format("{}: {} is out of range; it must be from {} to {}{}{}", key,
                                   game::shownInMessage(text), min,
                                   max, unit.empty() ? "" : " ", unit)};
    }
    return value;
}

bool onOff(std::string_view key, std::string_view text) {
    std::string word = lowerCase(text);
    if (word == "on" || word == "off") {
        // Once the word is known to be one of the two, a single comparison gives the answer.
        // waryWalk() works the same way.
        return word == "on";
    }
    throw BadValue{fmt::format("{}: '{}' must be on or off", key, game::shownInMessage(text))};
}

game::Timer::GameType dayType(std::string_view key, std::string_view text) {
    std::string word = lowerCase(text);
    if (word == "catchpeople") {
        return game::Timer::GameType::CatchPeople;
    }
    if (word == "survive") {
        return game::Timer::GameType::Survive;
    }
    throw BadValue{fmt::format("{}: '{}' must be CatchPeople (catch every violator before the time runs "
                               "out) or Survive (hold out until it does)",
                               key, game::shownInMessage(text))};
}

bool waryWalk(std::string_view key, std::string_view text) {
    std::string word = lowerCase(text);
    if (word == "plain" || word == "wary") {
        return word == "wary";
    }
    throw BadValue{fmt::format("{}: '{}' must be plain (they walk at random) or wary (they keep away from "
                               "the car)",
                               key, text)};
}

// One row of the header table. `read` is a plain function pointer, so the lambdas below cannot
// capture anything and get the level and the key as arguments. `name` must be in lower case,
// because lookups compare it with a lowered name.
struct Key {
    std::string_view name;
    bool required;
    bool repeatable;
    void (*read)(LevelFile&, std::string_view key, std::string_view value);
};

// The header a designer may write. Optional keys keep the LevelFile defaults when left out.
constexpr std::array keys{
    Key{"day", true, false,
        [](LevelFile& l, std::string_view k, std::string_view v) { l.day = number(k, v, 0, 99, ""); }},
    Key{"title", false, false, [](LevelFile& l, std::string_view, std::string_view v) { l.title = v; }},
    Key{"type", true, false,
        [](LevelFile& l, std::string_view k, std::string_view v) { l.type = dayType(k, v); }},
    Key{"countdown", true, false,
        [](LevelFile& l, std::string_view k, std::string_view v) {
            // The float bounds make number() accept fractions such as "90.5".
            l.countdownSeconds = number(k, v, 10.0f, 3600.0f, "seconds");
        }},
    Key{"checkpoints", true, false,
        [](LevelFile& l, std::string_view k, std::string_view v) {
            // Whole bounds make this an integer, so "2.5" is refused. 0 is allowed and gives a day
            // without barriers.
            l.checkpoints = number(k, v, 0, 20, "");
        }},
    Key{"car-speed", false, false,
        [](LevelFile& l, std::string_view k, std::string_view v) {
            l.carSpeed = number(k, v, 1.0f, 20.0f, "units per second");
        }},
    Key{"violator-speed", false, false,
        [](LevelFile& l, std::string_view k, std::string_view v) {
            l.violatorSpeed = number(k, v, 0.5f, 10.0f, "units per second");
        }},
    Key{"violator-damage", false, false,
        [](LevelFile& l, std::string_view k, std::string_view v) {
            l.violatorDamage = number(k, v, 0, 100, "health points");
        }},
    Key{"violators", false, false,
        [](LevelFile& l, std::string_view k, std::string_view v) { l.waryViolators = waryWalk(k, v); }},
    Key{"bombs", false, false,
        [](LevelFile& l, std::string_view k, std::string_view v) { l.bombs = onOff(k, v); }},
    // A bomb of damage 0 would hit with a full 25, so 0 is not offered.
    Key{"bomb-damage", false, false,
        [](LevelFile& l, std::string_view k, std::string_view v) {
            l.bombDamage = number(k, v, 1, 100, "health points");
        }},
    Key{"bomb-radius", false, false,
        [](LevelFile& l, std::string_view k, std::string_view v) {
            l.bombRadius = number(k, v, 0.5f, 10.0f, "units");
        }},
    Key{"tip", false, true,
        [](LevelFile& l, std::string_view, std::string_view v) { l.tips.emplace_back(v); }},
};

// Returns a pointer into the constant table, valid for the whole run, or null for an unknown name.
const Key* findKey(std::string_view lowerName) {
    auto found = std::find_if(keys.begin(), keys.end(), [&](const Key& k) { return k.name == lowerName; });
    return found == keys.end() ? nullptr : &*found;
}

// Counts the fewest single-character insertions, deletions and replacements that turn a into b.
// Swapped letters cost two: "tpye" to "type" gives 2. One row of the usual table is enough, since
// each row depends only on the one before it.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saves the previous row's value before it is overwritten; the next column needs it as
            // its diagonal.
            std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// A typo gets a suggestion; anything else gets the whole list.
std::string unknownKeyReason(std::string_view name) {
    std::string lower = lowerCase(name);
    for (const Key& key : keys) {
        // The first key in table order within two edits is suggested: "tpye" is 3 or more edits
        // from "day" and "title", so it reaches "type" at 2.
        if (editDistance(lower, key.name) <= 2) {
            return fmt::format("unknown key '{}' (did you mean '{}'?)", game::shownInMessage(name), key.name);
        }
    }
    return fmt::format("unknown key '{}'; the keys are {}", game::shownInMessage(name), LevelHeaderReader::knownKeys());
}

// A line of map characters above any "map:" line is most likely a map without its opening line.
bool looksLikeMapRow(std::string_view text) {
    // True when not a single character falls outside the map symbols.
    return text.find_first_not_of(LevelMapReader::symbols()) == std::string_view::npos;
}

} // namespace

LevelHeaderReader::LevelHeaderReader(LevelFile& level, std::string file)
    : level_(level), file_(std::move(file)) {}

// Lists the names in table order, so a key added to the table shows up in the messages by itself.
std::string LevelHeaderReader::knownKeys() {
    std::string list;
    for (const Key& key : keys) {
        list += list.empty() ? "" : ", ";
        list += key.name;
    }
    return list;
}

// The checks run from the general to the particular, so the first complaint is the most basic one:
// no colon, no name, the map line, an unknown key, a repeated key, a missing value and finally a
// bad value.
bool LevelHeaderReader::read(const SourceLine& line) {
    auto colon = line.text.find(':');
    if (colon == std::string_view::npos) {
        throw LevelError(file_, line.number, line.column,
                         looksLikeMapRow(line.text)
                             ? "this looks like a map row, but no 'map:' line came before it"
                             : "expected 'key: value' here, or 'map:' to begin the map");
    }
    // Only the first colon separates, so a value may contain more: "title: Day 1: Harbour" gives
    // the title "Day 1: Harbour".
    std::string_view name = trimmed(line.text.substr(0, colon));
    std::string_view rest = line.text.substr(colon + 1);
    std::string_view value = trimmed(rest);
    // Points at the first character of the value: for "day: 5" starting in column 1, the colon is
    // at offset 3 and one space follows, giving 1 + (3 + 1 + 1) = 6. It has a meaning only when
    // the value is not empty.
    int valueColumn = line.column + static_cast<int>(colon + 1 + rest.find_first_not_of(" \t"));
    std::string lower = lowerCase(name);

    if (name.empty()) {
        throw LevelError(file_, line.number, line.column, "a key is missing before the ':'");
    }
    // "map" is handled before the table lookup because it is not a header key but the end of the
    // header.
    if (lower == "map") {
        if (!value.empty()) {
            throw LevelError(file_, line.number, valueColumn,
                             "put the rows of the map on the lines below 'map:', not beside it");
        }
        return false;
    }
    const Key* key = findKey(lower);
    if (key == nullptr) {
        throw LevelError(file_, line.number, line.column, unknownKeyReason(name));
    }
    // Repeatable keys such as "tip" pass here, and each use adds to the level.
    if (auto earlier = seen_.find(lower); earlier != seen_.end() && !key->repeatable) {
        throw LevelError(
            file_, line.number, line.column,
            fmt::format("'{}' is given twice; the first is on line {}", key->name, earlier->second));
    }
    // The column is that of the place right after the colon, where the value should begin.
    if (value.empty()) {
        throw LevelError(file_, line.number, line.column + static_cast<int>(colon) + 1,
                         fmt::format("'{}' has no value after the ':'", key->name));
    }
    try {
        // A converter throws before anything is assigned, so after a bad value the field keeps
        // what it held.
        key->read(level_, key->name, value);
    } catch (const BadValue& bad) {
        throw LevelError(file_, line.number, valueColumn, bad.reason);
    }
    // Recorded only after the value was accepted. try_emplace leaves an existing entry alone, so a
    // repeated key keeps the line of its first use.
    seen_.try_emplace(lower, line.number);
    return true;
}

// Reports the first missing required key in table order. There is no line to point at for
// something absent, so the caller supplies endLine, and the column is simply 1.
void LevelHeaderReader::finish(int endLine) const {
    for (const Key& key : keys) {
        if (key.required && seen_.find(key.name) == seen_.end()) {
            throw LevelError(
                file_, endLine, 1,
                fmt::format("the header has no '{}:' line; it must come before the map", key.name));
        }
    }
}

} // namespace scenes
