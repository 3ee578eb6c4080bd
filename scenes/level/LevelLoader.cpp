/*
 * Makes one pass over the text of a level and returns a LevelFile that has passed the rules. Each
 * trimmed line goes to the header reader until that reports "map:", and from then on to the map
 * reader. The map reader's finish then fills in the grid and hands back the text positions, which
 * the rules need to point at a bad cell.
 */
#include "scenes/level/LevelLoader.hpp"

#include "scenes/level/LevelError.hpp"
#include "scenes/level/LevelHeaderReader.hpp"
#include "scenes/level/LevelMapReader.hpp"
#include "scenes/level/LevelRules.hpp"
#include "scenes/level/SourceLine.hpp"

#include "game/foundation/RegularFile.hpp"
#include "game/foundation/TextFile.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <optional>

namespace scenes {

namespace {

// Cuts the comment and the blanks around what is left, remembering where the text starts.
SourceLine cleaned(int number, std::string_view raw) {
    if (auto comment = raw.find('#'); comment != std::string_view::npos) {
        raw = raw.substr(0, comment);
    }
    auto first = raw.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {number, 1, {}};
    }
    auto last = raw.find_last_not_of(" \t");
    return {number, static_cast<int>(first) + 1, raw.substr(first, last - first + 1)};
}

} // namespace

LevelFile LevelLoader::parse(std::string_view text, std::string name) {
    if (game::TextFile::isUtf16(text)) {
        throw LevelError(name, 1, 1, "the file is in UTF-16; save the file as UTF-8");
    }
    LevelFile level;
    level.name = name;
    LevelHeaderReader header(level, name);
    std::optional<LevelMapReader> map;

    int number = 0;
    for (const std::string_view raw : game::TextFile::lines(game::TextFile::withoutByteOrderMark(text))) {
        SourceLine line = cleaned(++number, raw);
        if (line.text.empty()) {
            continue;
        }
        if (map) {
            map->addRow(line);
        } else if (!header.read(line)) {
            // Required keys are checked before any row is read, so a missing key is reported ahead
            // of trouble in the grid.
            header.finish(line.number);
            map.emplace(name, line.number);
        }
    }
    if (!map) {
        throw LevelError(name, std::max(number, 1), 1,
                         "the file ends without a map; add a 'map:' line and the rows of the grid");
    }
    LevelMapPlaces places = map->finish(level);
    LevelRules::check(level, places);
    return level;
}

LevelFile LevelLoader::loadFile(const std::filesystem::path& path) {
    std::string name = path.string();
    try {
        return parse(game::readRegularFile(path, maxFileBytes), name);
    } catch (const game::RegularFileError& e) {
        throw LevelError(name, 0, 0, fmt::format("cannot read the level file: {}", e.what()));
    }
}

void LevelLoader::validate(const LevelFile& level) {
    LevelRules::check(level, LevelMapPlaces{});
}

std::string LevelLoader::dayFileName(int day) {
    return fmt::format("day{:02}.level", day);
}

} // namespace scenes
