/*
 * Builds the grid of a level row by row and notes what stands on it. Each character is looked up
 * in a small legend that gives its tile and, for some, a marker: the car, a violator or a
 * waypoint. Tiles are appended in reading order while the markers are kept aside with their cells.
 * Faults that one row can show are refused as soon as it is added; an empty map, a lacking car and
 * a gap in the route can only be seen in finish, which must therefore come after the last row.
 */
#include "scenes/level/LevelMapReader.hpp"

#include "scenes/level/LevelError.hpp"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace scenes {

using Tile = LevelFile::Tile;

namespace {

// What a cell may hold beside its tile.
enum class Marker { none, car, violator, waypoint };

struct Symbol {
    char character;
    Tile tile;
    Marker marker;
};

// A new symbol goes in here, and `symbols` picks it up by itself. The header's list of characters
// and the text in `unknownCharacterReason` are written out by hand and need the same change.
constexpr std::array legend{
    Symbol{'.', Tile::road, Marker::none},     Symbol{'%', Tile::building, Marker::none},
    Symbol{'T', Tile::tipBlock, Marker::none}, Symbol{'C', Tile::road, Marker::car},
    Symbol{'V', Tile::road, Marker::violator},
};

// All nine digits share one entry, so the result tells that the cell is a waypoint but not which;
// `addCell` takes the number from the character itself. Null means that the map does not know the
// character.
const Symbol* lookUp(char character) {
    static constexpr Symbol waypoint{'1', Tile::road, Marker::waypoint};
    if (character >= '1' && character <= '9') {
        return &waypoint;
    }
    auto found =
        std::find_if(legend.begin(), legend.end(), [&](const Symbol& s) { return s.character == character; });
    return found == legend.end() ? nullptr : &*found;
}

std::string unknownCharacterReason(char character) {
    constexpr std::string_view knows = "the map knows '.' road, '%' building, 'T' tip block, 'C' car, "
                                       "'V' violator and '1' to '9' for the wanderer's waypoints";
    if (character == ' ' || character == '\t') {
        return fmt::format("{} inside a map row; every cell needs a character ('%' for a building)",
                           character == ' ' ? "a space" : "a tab");
    }
    // The cast matters because std::isprint is undefined for a negative char, which a byte above
    // 0x7F may be. Reading stops at the first bad byte, so an "é" in UTF-8 (C3 A9) that is not
    // printable as a single byte is reported as 0xC3.
    if (std::isprint(static_cast<unsigned char>(character))) {
        return fmt::format("unknown map character '{}'; {}", character, knows);
    }
    return fmt::format("unknown map character (byte 0x{:02X}); {}", static_cast<unsigned char>(character),
                       knows);
}

} // namespace

LevelMapReader::LevelMapReader(std::string file, int mapLine) : file_(std::move(file)) {
    places_.mapLine = mapLine;
}

std::string_view LevelMapReader::symbols() {
    // Built once and kept for the whole run, so the returned view stays valid.
    static const std::string all = [] {
        std::string list;
        for (const Symbol& symbol : legend) {
            list += symbol.character;
        }
        return list + "123456789";
    }();
    return all;
}

void LevelMapReader::refuse(int line, int column, const std::string& reason) const {
    throw LevelError(file_, line, column, reason);
}

void LevelMapReader::addRow(const SourceLine& line) {
    int row = static_cast<int>(places_.rowLines.size());
    int length = static_cast<int>(line.text.size());
    // `row` counts the rows already stored, so the 200th still passes and the 201st is refused.
    if (row == maxSide) {
        refuse(line.number, line.column,
               fmt::format("the map has more than {} rows, the most a day can hold", maxSide));
    }
    if (length > maxSide) {
        refuse(line.number, line.column + maxSide,
               fmt::format("this row is {} cells wide; a day holds at most {}", length, maxSide));
    }
    // The first row sets the width for the rest. With a first row of 10 cells, a row of 8 starting
    // in column 1 is refused at column 9 and a row of 12 at column 11.
    if (row == 0) {
        width_ = length;
    } else if (length != width_) {
        // Point just past the shorter row's end, or at the first cell too many.
        refuse(line.number, line.column + std::min(length, width_),
               fmt::format("this row is {} cells wide but the first row (line {}) is {}; every row needs the "
                           "same width",
                           length, places_.rowLines.front(), width_));
    }
    places_.rowLines.push_back(line.number);
    places_.rowColumns.push_back(line.column);
    for (int column = 0; column < length; ++column) {
        addCell(line.text[static_cast<std::size_t>(column)],
                {{column, row}, line.number, line.column + column});
    }
}

void LevelMapReader::addCell(char character, const Place& place) {
    const Symbol* symbol = lookUp(character);
    if (symbol == nullptr) {
        refuse(place.line, place.column, unknownCharacterReason(character));
    }
    // Pushed for each cell, markers included, so cell (column, row) ends up at index row * width +
    // column.
    tiles_.push_back(symbol->tile);
    switch (symbol->marker) {
    case Marker::car:
        if (car_) {
            refuse(place.line, place.column,
                   fmt::format("a second car start 'C'; the first is at line {}, column {}", car_->line,
                               car_->column));
        }
        car_ = place;
        break;
    case Marker::violator:
        if (violators_.size() == maxViolators) {
            refuse(place.line, place.column,
                   fmt::format("more than {} violators; a day holds at most {}", maxViolators, maxViolators));
        }
        violators_.push_back(place.cell);
        break;
    case Marker::waypoint: {
        // '1' lands in slot 0 and '9' in slot 8, the last of maxWaypoints.
        auto& waypoint = waypoints_[static_cast<std::size_t>(character - '1')];
        if (waypoint) {
            refuse(place.line, place.column,
                   fmt::format("waypoint {} appears twice; the first is at line {}, column {}", character,
                               waypoint->line, waypoint->column));
        }
        waypoint = place;
        break;
    }
    case Marker::none:
        break;
    }
}

LevelMapPlaces LevelMapReader::finish(LevelFile& level) {
    if (places_.rowLines.empty()) {
        refuse(places_.mapLine, 1, "the map has no rows; draw the grid on the lines below 'map:'");
    }
    if (!car_) {
        refuse(places_.mapLine, 1, "the map has no car start; mark one road cell with 'C'");
    }
    // The route is read in number order and must not jump: a missing number is a forgotten waypoint.
    std::vector<LevelFile::Cell> route;
    for (int number = 1; number <= maxWaypoints; ++number) {
        const auto& waypoint = waypoints_[static_cast<std::size_t>(number - 1)];
        if (!waypoint) {
            // `begin() + number` is the slot just after the missing one. With 1, 2 and 4 on the
            // map, 3 is missing and 4 is found in slot 3, so the message says the route goes from
            // 2 to 4. If nothing follows, the route simply ends here; a map without waypoints
            // gives an empty route.
            auto later = std::find_if(waypoints_.begin() + number, waypoints_.end(),
                                      [](const auto& w) { return w.has_value(); });
            if (later != waypoints_.end()) {
                int laterNumber = static_cast<int>(later - waypoints_.begin()) + 1;
                refuse((*later)->line, (*later)->column,
                       number == 1
                           ? fmt::format("the wanderer's route has no waypoint 1 to start from; "
                                         "number the waypoints 1, 2, 3, ... (found {})",
                                         laterNumber)
                           : fmt::format("the wanderer's route skips waypoint {}: it goes from {} to {}",
                                         number, number - 1, laterNumber));
            }
            break;
        }
        route.push_back(waypoint->cell);
    }
    // Everything that can refuse the map has run by now, so a refused map leaves `level` as it
    // was. The tiles and violators are moved out, which makes finish a call to be made once per
    // reader.
    level.width = width_;
    level.height = static_cast<int>(places_.rowLines.size());
    level.tiles = std::move(tiles_);
    level.carStart = car_->cell;
    level.violatorStarts = std::move(violators_);
    level.wandererRoute = std::move(route);
    return places_;
}

} // namespace scenes
