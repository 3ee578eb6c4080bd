#pragma once

#include "engine/math/Vector3.hpp"
#include "game/patrol/RoadSide.hpp"
#include "game/patrol/Timer.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace scenes {

// One patrol day as a designer wrote it: the header values and the grid of cells. It is plain
// data, filled by LevelLoader from a level file or by code (makeStressLevel); the helpers answer
// what a scene builder asks of the grid, in world units and in the tiles' side order.
//
// The grid: `width` columns by `height` rows, row 0 at the top. Cell (column c, row r) has its
// centre at world x = 2c, y = 2 (height - 1 - r): the bottom-left cell sits on the origin, x grows
// to the right and y grows up, so the top row has the highest y. Centres land on whole (even)
// numbers, which is what the movers' snapping to whole units expects.
struct LevelFile {
    struct Cell {
        int column = 0;
        int row = 0;
        bool operator==(const Cell&) const = default;
    };

    enum class Tile : std::uint8_t {
        building, // a wall cell: nobody drives or walks here
        road,     // a road tile; the car, the violators and the wanderer's waypoints stand on these
        tipBlock, // a wall cell carrying a tip block, shown when someone passes by
    };

    static constexpr float tileSpacing = game::RoadSide::tileSpacing;

    // --- Header -----------------------------------------------------------------------------
    std::string name; // the file it came from, for messages
    int day = 0;
    std::string title;
    game::Timer::GameType type = game::Timer::GameType::CatchPeople;
    float countdownSeconds = 90;
    int checkpoints = 3;     // barriers the player may place
    float carSpeed = 6;      // the car's top speed, world units per second
    float violatorSpeed = 2; // every violator's walking speed, world units per second
    int violatorDamage = 25; // health the officer loses catching a violator with the car
    bool waryViolators = false; // "violators: wary": near the car they take the way away from it
    bool bombs = false;      // the wanderer drops virus bombs
    int bombDamage = 25;     // health taken by a blast
    float bombRadius = 2;    // world units
    std::vector<std::string> tips;

    // --- Map --------------------------------------------------------------------------------
    int width = 0;
    int height = 0;
    std::vector<Tile> tiles; // row by row from the top, width * height of them
    Cell carStart;
    std::vector<Cell> violatorStarts; // in reading order
    std::vector<Cell> wandererRoute;  // waypoints 1, 2, 3, ...; the wanderer starts on the first

    bool contains(Cell cell) const;
    // Row-major index into `tiles` (and into stepsFrom's result); the cell must be inside.
    std::size_t index(Cell cell) const;
    // Cells outside the map read as buildings.
    Tile tile(Cell cell) const;
    bool isRoad(Cell cell) const { return tile(cell) == Tile::road; }
    // For levels made in code: the first call after width and height are set lays out the grid,
    // all buildings. Cells outside the map are ignored.
    void setTile(Cell cell, Tile tile);

    engine::Vector3 worldPosition(Cell cell) const;
    // The cell whose centre is nearest to a world point, if that cell lies on the map.
    std::optional<Cell> cellAt(engine::Vector3 world) const;

    // The cell across `side` (game::RoadSide: left, right, up, down), inside the map or not.
    static Cell neighbour(Cell cell, int side);
    // Which sides join another road, indexed like game::RoadSide; what a Road's flags must hold.
    std::array<bool, game::RoadSide::count> roadSides(Cell cell) const;
    int openSides(Cell cell) const;
    // As a road tile derives them: straight takes a barrier, a dead end lets a violator escape.
    bool isStraightRoad(Cell cell) const;
    bool isDeadEnd(Cell cell) const;
    std::vector<Cell> roadNeighbours(Cell cell) const;

    std::vector<Cell> roadCells() const; // in reading order
    std::vector<Cell> deadEnds() const;
    std::vector<Cell> tipBlocks() const;
    // Every non-road cell beside a road, each once, in the order a boundary maker meets them
    // (road by road in reading order, sides left, right, up, down). Cells beyond the map's edge
    // are included, so a road on the edge is still walled in.
    std::vector<Cell> wallBoxes() const;

    // Road steps from `start` to every cell, by index(); -1 where no road leads.
    std::vector<int> stepsFrom(Cell start) const;

    engine::Vector3 carStartPosition() const { return worldPosition(carStart); }
    std::vector<engine::Vector3> positions(const std::vector<Cell>& cells) const;
    std::vector<engine::Vector3> roadPositions() const { return positions(roadCells()); }
    std::vector<engine::Vector3> violatorStartPositions() const { return positions(violatorStarts); }
    std::vector<engine::Vector3> wandererRoutePositions() const { return positions(wandererRoute); }
};

} // namespace scenes
