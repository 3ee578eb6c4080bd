/*
 * Answers questions about the level grid: what a cell holds, where it lies in the world, which
 * roads join it and how far apart roads are. Almost everything rests on tile(), which is safe to
 * ask about cells outside the map, so the road queries can look past an edge without checking
 * first. roadSides() is the common base for the shape tests, the neighbour list and, through that,
 * the search in stepsFrom(). Results are worked out afresh on each call, so they follow later
 * changes to the tiles, and a caller needing one repeatedly should keep it.
 */
#include "scenes/level/LevelFile.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

namespace scenes {

using game::RoadSide;

bool LevelFile::contains(Cell cell) const {
    return cell.column >= 0 && cell.column < width && cell.row >= 0 && cell.row < height;
}

// Row by row: with a width of 4, column 1 of row 2 is 2 * 4 + 1 = 9. A column outside the map
// would land on a cell of another row, so check contains() first.
std::size_t LevelFile::index(Cell cell) const {
    return static_cast<std::size_t>(cell.row) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(cell.column);
}

LevelFile::Tile LevelFile::tile(Cell cell) const {
    // The second test covers a level whose width and height are set but whose tiles are not laid
    // out yet; it reads as all buildings.
    if (!contains(cell) || index(cell) >= tiles.size()) {
        return Tile::building;
    }
    return tiles[index(cell)];
}

void LevelFile::setTile(Cell cell, Tile value) {
    // A cell count that differs from the stored tiles starts the grid afresh and drops what was
    // drawn, so settle width and height before setting tiles.
    if (tiles.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        tiles.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Tile::building);
    }
    if (contains(cell)) {
        tiles[index(cell)] = value;
    }
}

// The row is flipped because rows count downwards: with a height of 5, cell (2, 1) lies at x = 2 *
// 2 = 4, y = (5 - 1 - 1) * 2 = 6.
engine::Vector3 LevelFile::worldPosition(Cell cell) const {
    return {static_cast<float>(cell.column) * tileSpacing,
            static_cast<float>(height - 1 - cell.row) * tileSpacing, 0};
}

// The inverse of worldPosition(), with rounding to the nearest centre: with a height of 5, the
// point (4.7, 5.2) gives column lround(2.35) = 2 and row 4 - lround(2.6) = 1. The bounds test
// comes after rounding, so a point slightly outside the outermost centres still finds its cell.
std::optional<LevelFile::Cell> LevelFile::cellAt(engine::Vector3 world) const {
    Cell cell{static_cast<int>(std::lround(world.x / tileSpacing)),
              height - 1 - static_cast<int>(std::lround(world.y / tileSpacing))};
    if (!contains(cell)) {
        return std::nullopt;
    }
    return cell;
}

LevelFile::Cell LevelFile::neighbour(Cell cell, int side) {
    switch (side) {
    case RoadSide::left:
        return {cell.column - 1, cell.row};
    case RoadSide::right:
        return {cell.column + 1, cell.row};
    case RoadSide::up:
        return {cell.column, cell.row - 1}; // rows count downwards, world y upwards
    case RoadSide::down:
        return {cell.column, cell.row + 1};
    default:
        return cell;
    }
}

std::array<bool, RoadSide::count> LevelFile::roadSides(Cell cell) const {
    std::array<bool, RoadSide::count> sides{};
    for (int side = 0; side < RoadSide::count; ++side) {
        // The cell itself must be a road too, so a building between roads reports no open sides
        // and never counts as straight or as a dead end.
        sides[static_cast<std::size_t>(side)] = isRoad(cell) && isRoad(neighbour(cell, side));
    }
    return sides;
}

int LevelFile::openSides(Cell cell) const {
    auto sides = roadSides(cell);
    return static_cast<int>(std::count(sides.begin(), sides.end(), true));
}

bool LevelFile::isStraightRoad(Cell cell) const {
    auto s = roadSides(cell);
    bool across = s[RoadSide::left] && s[RoadSide::right];
    bool along = s[RoadSide::up] && s[RoadSide::down];
    // Exactly two opposite sides must be open. Corners, T-junctions and crossings fail, and so
    // does a dead end.
    return (across && !s[RoadSide::up] && !s[RoadSide::down]) ||
           (along && !s[RoadSide::left] && !s[RoadSide::right]);
}

bool LevelFile::isDeadEnd(Cell cell) const {
    return openSides(cell) == 1;
}

std::vector<LevelFile::Cell> LevelFile::roadNeighbours(Cell cell) const {
    std::vector<Cell> result;
    auto sides = roadSides(cell);
    for (int side = 0; side < RoadSide::count; ++side) {
        if (sides[static_cast<std::size_t>(side)]) {
            result.push_back(neighbour(cell, side));
        }
    }
    return result;
}

namespace {

// Scans row by row from the top, left to right, which gives the lists built on it their reading
// order.
template <typename Keep>
std::vector<LevelFile::Cell> cellsWhere(const LevelFile& level, Keep keep) {
    std::vector<LevelFile::Cell> result;
    for (int row = 0; row < level.height; ++row) {
        for (int column = 0; column < level.width; ++column) {
            if (keep(LevelFile::Cell{column, row})) {
                result.push_back({column, row});
            }
        }
    }
    return result;
}

} // namespace

std::vector<LevelFile::Cell> LevelFile::roadCells() const {
    return cellsWhere(*this, [this](Cell c) { return isRoad(c); });
}

std::vector<LevelFile::Cell> LevelFile::deadEnds() const {
    return cellsWhere(*this, [this](Cell c) { return isDeadEnd(c); });
}

std::vector<LevelFile::Cell> LevelFile::tipBlocks() const {
    return cellsWhere(*this, [this](Cell c) { return tile(c) == Tile::tipBlock; });
}

std::vector<LevelFile::Cell> LevelFile::wallBoxes() const {
    // Boxes may stand one cell beyond any edge, so they are marked on a grid one cell wider all round.
    const auto paddedWidth = static_cast<std::size_t>(width) + 2;
    std::vector<bool> placed(paddedWidth * (static_cast<std::size_t>(height) + 2), false);
    std::vector<Cell> boxes;
    for (Cell road : roadCells()) {
        for (int side = 0; side < RoadSide::count; ++side) {
            Cell beside = neighbour(road, side);
            // Adding 1 to row and column keeps the index from going negative: with a width of 4
            // the padded width is 6, so the cell (-1, 0) gets mark 1 * 6 + 0 = 6 and (4, 0) gets 1
            // * 6 + 5 = 11.
            auto mark = static_cast<std::size_t>(beside.row + 1) * paddedWidth +
                        static_cast<std::size_t>(beside.column + 1);
            if (!isRoad(beside) && !placed[mark]) {
                placed[mark] = true;
                boxes.push_back(beside);
            }
        }
    }
    return boxes;
}

// A breadth-first search: cells leave the queue in order of distance, so the first count a cell
// receives is its shortest. A start that is not a road, or lies outside the map, leaves every
// entry at -1.
std::vector<int> LevelFile::stepsFrom(Cell start) const {
    std::vector<int> steps(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), -1);
    if (!isRoad(start)) {
        return steps;
    }
    std::deque<Cell> frontier{start};
    steps[index(start)] = 0;
    while (!frontier.empty()) {
        Cell here = frontier.front();
        frontier.pop_front();
        for (Cell next : roadNeighbours(here)) {
            // -1 doubles as the mark for unvisited cells, so each cell is queued at most once and
            // loops in the road network cannot keep the search going.
            if (steps[index(next)] < 0) {
                steps[index(next)] = steps[index(here)] + 1;
                frontier.push_back(next);
            }
        }
    }
    return steps;
}

// Keeps the order and any duplicates of the input, so a route stays a route.
std::vector<engine::Vector3> LevelFile::positions(const std::vector<Cell>& cells) const {
    std::vector<engine::Vector3> result;
    result.reserve(cells.size());
    for (Cell cell : cells) {
        result.push_back(worldPosition(cell));
    }
    return result;
}

} // namespace scenes
