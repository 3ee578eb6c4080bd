#pragma once

#include "scenes/level/LevelFile.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace scenes {

// Turns a level file into a LevelFile, or refuses it with a LevelError that names the file, the
// line and the column of the first problem. A day is never built from a file that did not load.
//
// The file is UTF-8 (a byte-order mark is skipped; UTF-16 is refused), its lines ended by "\n",
// "\r\n" or a lone "\r"; only a regular file of at most maxFileBytes is read, so a FIFO or a device
// is refused at once. `#` starts a comment anywhere on a line; blank lines are skipped. A header of
// "key: value" lines comes first, then a "map:" line, then one row of cells per line (see
// LevelHeaderReader and LevelMapReader for what each may hold).
class LevelLoader {
public:
    // Far beyond any real day (a full 200 x 200 map is 40 KB); stops a wrong path from being slurped.
    static constexpr std::uintmax_t maxFileBytes = 1u << 20;

    static LevelFile loadFile(const std::filesystem::path& path);
    // `name` stands for the file in messages.
    static LevelFile parse(std::string_view text, std::string name);
    // The rules on the whole map, for a LevelFile made in code; cells are reported as map row and column.
    static void validate(const LevelFile& level);

    // "day07.level": the shipped file of a patrol day.
    static std::string dayFileName(int day);
};

} // namespace scenes
