#pragma once

#include "scenes/level/LevelFile.hpp"
#include "scenes/level/LevelMapPlaces.hpp"
#include "scenes/level/SourceLine.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenes {

// Reads the rows below "map:", one character per cell:
//   '.' road   '%' building   'T' building with a tip block
//   'C' the car's start, 'V' a violator's start, '1'..'9' the wanderer's waypoints: all on road
// It refuses unknown characters, rows of unequal width, a second car, a waypoint given twice and
// more than maxViolators violators;
// the rules about the map as a whole are LevelRules'.
class LevelMapReader {
public:
    static constexpr int maxSide = 200; // cells per row and rows per map
    // More than a day can be played with: each violator walks and looks about every frame.
    static constexpr int maxViolators = 1000;
    static constexpr int maxWaypoints = 9;

    LevelMapReader(std::string file, int mapLine);

    void addRow(const SourceLine& line);
    // Moves the grid into `level`; refuses an empty map, a map without a car and a route with a gap.
    LevelMapPlaces finish(LevelFile& level);

    // Every character the map knows, for messages that guess at a misplaced map row.
    static std::string_view symbols();

private:
    struct Place {
        LevelFile::Cell cell;
        int line = 0;
        int column = 0;
    };

    void addCell(char symbol, const Place& place);
    [[noreturn]] void refuse(int line, int column, const std::string& reason) const;

    std::string file_;
    LevelMapPlaces places_;
    int width_ = 0;
    std::vector<LevelFile::Tile> tiles_;
    std::optional<Place> car_;
    std::vector<LevelFile::Cell> violators_;
    std::array<std::optional<Place>, maxWaypoints> waypoints_;
};

} // namespace scenes
