#pragma once

#include "scenes/level/LevelFile.hpp"

#include <vector>

namespace scenes {

// Where each map row stood in the text, so a complaint about a cell points at its character.
// A level made in code has no text: its cells are then reported by map row and column, from 1.
struct LevelMapPlaces {
    int mapLine = 0;             // the "map:" line, the place for complaints about the map as a whole
    std::vector<int> rowLines;   // line number of each row
    std::vector<int> rowColumns; // column of each row's first cell

    int line(LevelFile::Cell cell) const {
        auto row = static_cast<std::size_t>(cell.row);
        return cell.row >= 0 && row < rowLines.size() ? rowLines[row] : cell.row + 1;
    }
    int column(LevelFile::Cell cell) const {
        auto row = static_cast<std::size_t>(cell.row);
        return cell.row >= 0 && row < rowColumns.size() ? rowColumns[row] + cell.column : cell.column + 1;
    }
};

} // namespace scenes
