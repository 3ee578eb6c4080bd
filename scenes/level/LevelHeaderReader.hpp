#pragma once

#include "scenes/level/LevelFile.hpp"
#include "scenes/level/SourceLine.hpp"

#include <map>
#include <string>
#include <string_view>

namespace scenes {

// Reads the "key: value" lines above the map into a LevelFile, refusing unknown keys, values
// that are not numbers or lie out of range, and keys given twice. Keys ignore case.
class LevelHeaderReader {
public:
    LevelHeaderReader(LevelFile& level, std::string file);

    // Reads one line; false when the line is "map:", which ends the header.
    bool read(const SourceLine& line);
    // Refuses a header that lacks a required key; `endLine` is the line where the header ended.
    void finish(int endLine) const;

    // The keys in the order the documentation lists them, for messages and tests.
    static std::string knownKeys();

private:
    LevelFile& level_;
    std::string file_;
    std::map<std::string, int, std::less<>> seen_; // lower-case key -> line it was first given on
};

} // namespace scenes
