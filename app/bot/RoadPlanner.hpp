#pragma once

#include "engine/math/Vector2.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace app {

// The roads as a player sees them: the tiles' positions on the screen, read as cells of a grid
// (tiles stand 2 units apart), and the breadth-first searches the autopilot plans its drives on.
//
// It knows only where tiles stand, nothing of the game's own path objects: two tiles side by side
// are joined, which is how the road pictures show them. Cells count from the lowest tile, x to
// the right and y up; sides follow the tiles' order: 0 left, 1 right, 2 up, 3 down.
class RoadPlanner {
public:
    struct Cell {
        int x = 0;
        int y = 0;
        constexpr bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        std::size_t operator()(Cell cell) const {
            return std::hash<long long>()((static_cast<long long>(cell.x) << 32) ^
                                          static_cast<unsigned>(cell.y));
        }
    };

    static constexpr float spacing = 2.0f;
    static constexpr int sideCount = 4;
    static constexpr int noSide = -1;

    // Road steps from one cell to every other, and the shortest way to each: one search, read as
    // often as needed (the nearest of many violators costs one search, not one each).
    class Reach {
    public:
        // -1 where no road leads.
        int steps(Cell to) const;
        // From the search's start to `to`, both included; empty where no road leads.
        std::vector<Cell> pathTo(Cell to) const;

    private:
        friend class RoadPlanner;
        const RoadPlanner* roads_ = nullptr;
        std::vector<int> steps_;
        std::vector<int> parent_;
    };

    RoadPlanner() = default;
    explicit RoadPlanner(const std::vector<engine::Vector2>& tiles);

    bool empty() const { return roadCount_ == 0; }
    int roadCount() const { return roadCount_; }
    bool isRoad(Cell cell) const;
    engine::Vector2 position(Cell cell) const;
    // The cell whose square holds a world point, road or not.
    Cell cellAt(engine::Vector2 world) const;
    // The road cell whose centre is nearest to the point; none without roads.
    std::optional<Cell> nearestRoad(engine::Vector2 world) const;

    static Cell neighbour(Cell cell, int side);
    static constexpr int opposite(int side) { return side ^ 1; }
    // The side of `from` that `to` lies across, or noSide when they are not neighbours.
    static int sideTowards(Cell from, Cell to);

    int openSides(Cell cell) const;
    bool isOpen(Cell cell, int side) const { return isRoad(neighbour(cell, side)); }
    // Joined exactly left and right, or exactly up and down: the only tiles that take a barrier.
    bool isStraight(Cell cell) const;
    bool isDeadEnd(Cell cell) const { return isRoad(cell) && openSides(cell) == 1; }
    // Every road cell, row by row from the lowest.
    std::vector<Cell> cells() const;
    std::vector<Cell> deadEnds() const;

    // Breadth-first over road cells from `from`, neighbours tried left, right, up, down so that
    // ties always break the same way. Cells for which `avoid` answers true are never entered
    // (the start itself always is).
    Reach reachFrom(Cell from, const std::function<bool(Cell)>& avoid = {}) const;
    // The same from several starts at once: steps from the nearest of them.
    Reach reachFrom(const std::vector<Cell>& starts, const std::function<bool(Cell)>& avoid = {}) const;
    std::vector<Cell> path(Cell from, Cell to) const { return reachFrom(from).pathTo(to); }

    // Where a walker that never turns back must go once it leaves `from` through `side`: every
    // cell it enters while each leaves it a single way on (straight roads and corners), up to and
    // including the first that leaves it a choice or none (a junction, a dead end). At most
    // `maxCells` cells; empty when the side is closed.
    std::vector<Cell> forcedWalk(Cell from, int side, int maxCells) const;

private:
    int index(Cell cell) const { return (cell.y - low_.y) * width_ + (cell.x - low_.x); }
    bool inside(Cell cell) const;
    Cell cellOf(int index) const { return {low_.x + index % width_, low_.y + index / width_}; }

    engine::Vector2 origin_; // the world position of cell (0, 0)
    Cell low_;               // the lowest cell of the bounding box
    int width_ = 0;
    int height_ = 0;
    std::vector<bool> road_;
    int roadCount_ = 0;
};

} // namespace app
