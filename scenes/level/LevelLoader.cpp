#include "scenes/level/LevelLoader.hpp"

#include "scenes/level/LevelError.hpp"
#include "scenes/level/LevelHeaderReader.hpp"
#include "scenes/level/LevelMapReader.hpp"
#include "scenes/level/LevelRules.hpp"
#include "scenes/level/SourceLine.hpp"

#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <optional>
#include <sstream>

namespace scenes {

namespace {

// Cuts the comment and the blanks around what is left, remembering where the text starts.
SourceLine cleaned(int number, std::string_view raw) {
    if (auto comment = raw.find('#'); comment != std::string_view::npos) {
        raw = raw.substr(0, comment);
    }
    auto first = raw.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {number, 1, {}};
    }
    auto last = raw.find_last_not_of(" \t\r");
    return {number, static_cast<int>(first) + 1, raw.substr(first, last - first + 1)};
}

} // namespace

LevelFile LevelLoader::parse(std::string_view text, std::string name) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark) {
        text.remove_prefix(byteOrderMark.size());
    }

    LevelFile level;
    level.name = name;
    LevelHeaderReader header(level, name);
    std::optional<LevelMapReader> map;

    int number = 0;
    while (!text.empty() || number == 0) {
        auto end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        SourceLine line = cleaned(++number, raw);
        if (line.text.empty()) {
            continue;
        }
        if (map) {
            map->addRow(line);
        } else if (!header.read(line)) {
            header.finish(line.number);
            map.emplace(name, line.number);
        }
    }
    if (!map) {
        throw LevelError(name, number, 1,
                         "the file ends without a map; add a 'map:' line and the rows of the grid");
    }
    LevelMapPlaces places = map->finish(level);
    LevelRules::check(level, places);
    return level;
}

LevelFile LevelLoader::loadFile(const std::filesystem::path& path) {
    std::string name = path.string();
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    if (error) {
        throw LevelError(name, 0, 0, fmt::format("cannot read the level file: {}", error.message()));
    }
    if (size > maxFileBytes) {
        throw LevelError(
            name, 0, 0,
            fmt::format("the file is {} bytes, too big for a level file (at most {})", size, maxFileBytes));
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw LevelError(name, 0, 0, fmt::format("cannot open the level file: {}", std::strerror(errno)));
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), name);
}

void LevelLoader::validate(const LevelFile& level) {
    LevelRules::check(level, LevelMapPlaces{});
}

std::string LevelLoader::dayFileName(int day) {
    return fmt::format("day{:02}.level", day);
}

} // namespace scenes
