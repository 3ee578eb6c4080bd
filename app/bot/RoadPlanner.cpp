/*
 * Turns a list of tile positions into a bounding-box grid of road flags and answers questions
 * about it: which cells join, how far apart they lie, where a walker is forced to go. The
 * constructor fixes the origin, the lowest cell and the size, and index() and cellOf() rely on
 * these to address the flags. A search fills a Reach with steps and parents under the same
 * indexing. The Reach reads them back through a pointer to its planner, so the planner must
 * outlive it and keep its grid unchanged.
 */
#include "app/bot/RoadPlanner.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace app {

namespace {

// Opposite sides sit in pairs, 0 with 1 and 2 with 3, because opposite() merely flips the lowest
// bit of a side.
constexpr RoadPlanner::Cell sideSteps[RoadPlanner::sideCount] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

} // namespace

int RoadPlanner::Reach::steps(Cell to) const {
    // The box is tested before index() is used: a cell outside it could run past the array or land
    // on a cell of another row. A default-made Reach has no planner and answers -1 too.
    if (!roads_ || !roads_->inside(to))
        return -1;
    return steps_[static_cast<std::size_t>(roads_->index(to))];
}

std::vector<RoadPlanner::Cell> RoadPlanner::Reach::pathTo(Cell to) const {
    if (steps(to) < 0)
        return {};
    std::vector<Cell> path;
    // Follows parents back from the goal to a start, whose parent is -1, so the list comes out
    // reversed.
    for (int at = roads_->index(to); at >= 0; at = parent_[static_cast<std::size_t>(at)])
        path.push_back(roads_->cellOf(at));
    std::reverse(path.begin(), path.end());
    return path;
}

RoadPlanner::RoadPlanner(const std::vector<engine::Vector2>& tiles) {
    if (tiles.empty())
        return;
    // Any tile will do as the origin: the others stand whole steps of `spacing` away from it.
    origin_ = tiles.front();
    std::vector<Cell> cells;
    cells.reserve(tiles.size());
    for (engine::Vector2 tile : tiles)
        cells.push_back(cellAt(tile));
    Cell high = cells.front();
    low_ = cells.front();
    for (Cell cell : cells) {
        low_ = {std::min(low_.x, cell.x), std::min(low_.y, cell.y)};
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
    }
    // The first tile is cell (0, 0), so cells left of it or below it are negative. Tiles at (4,
    // 2), (2, 2) and (4, 4) become (0, 0), (-1, 0) and (0, 1); low_ is then (-1, 0), the box 2 by
    // 2, and their indices 1, 0 and 3.
    width_ = high.x - low_.x + 1;
    height_ = high.y - low_.y + 1;
    road_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), false);
    for (Cell cell : cells) {
        auto at = static_cast<std::size_t>(index(cell));
        // Tiles that round to the same cell count as one road.
        if (!road_[at])
            ++roadCount_;
        road_[at] = true;
    }
}

bool RoadPlanner::inside(Cell cell) const {
    return cell.x >= low_.x && cell.y >= low_.y && cell.x < low_.x + width_ && cell.y < low_.y + height_;
}

bool RoadPlanner::isRoad(Cell cell) const {
    return inside(cell) && road_[static_cast<std::size_t>(index(cell))];
}

engine::Vector2 RoadPlanner::position(Cell cell) const {
    return origin_ + engine::Vector2(static_cast<float>(cell.x), static_cast<float>(cell.y)) * spacing;
}

RoadPlanner::Cell RoadPlanner::cellAt(engine::Vector2 world) const {
    const engine::Vector2 steps = (world - origin_) / spacing;
    // Rounding gives each cell the square reaching one unit either side of its centre: 2.9 right
    // of the origin is 1.45 steps, cell 1, while 3.1 is 1.55 steps, cell 2.
    return {static_cast<int>(std::lround(steps.x)), static_cast<int>(std::lround(steps.y))};
}

std::optional<RoadPlanner::Cell> RoadPlanner::nearestRoad(engine::Vector2 world) const {
    const Cell under = cellAt(world);
    if (isRoad(under))
        return under;
    std::optional<Cell> nearest;
    float best = std::numeric_limits<float>::infinity();
    // Only a point off the roads pays for this scan; on a tie the strict comparison below keeps
    // the cell with the lower index.
    for (int i = 0; i < width_ * height_; ++i) {
        if (!road_[static_cast<std::size_t>(i)])
            continue;
        const float d = (position(cellOf(i)) - world).lengthSquared();
        if (d < best) {
            best = d;
            nearest = cellOf(i);
        }
    }
    return nearest;
}

RoadPlanner::Cell RoadPlanner::neighbour(Cell cell, int side) {
    // `side` must be 0 to 3; noSide would read outside the table.
    const Cell step = sideSteps[side];
    return {cell.x + step.x, cell.y + step.y};
}

int RoadPlanner::sideTowards(Cell from, Cell to) {
    for (int side = 0; side < sideCount; ++side)
        if (neighbour(from, side) == to)
            return side;
    return noSide;
}

int RoadPlanner::openSides(Cell cell) const {
    int open = 0;
    for (int side = 0; side < sideCount; ++side)
        open += isOpen(cell, side) ? 1 : 0;
    return open;
}

bool RoadPlanner::isStraight(Cell cell) const {
    if (!isRoad(cell) || openSides(cell) != 2)
        return false;
    // Two open sides may also form a corner, such as left and up, which fails both pairs.
    return (isOpen(cell, 0) && isOpen(cell, 1)) || (isOpen(cell, 2) && isOpen(cell, 3));
}

std::vector<RoadPlanner::Cell> RoadPlanner::cells() const {
    std::vector<Cell> found;
    for (int i = 0; i < width_ * height_; ++i)
        if (road_[static_cast<std::size_t>(i)])
            found.push_back(cellOf(i));
    return found;
}

std::vector<RoadPlanner::Cell> RoadPlanner::deadEnds() const {
    std::vector<Cell> found;
    for (Cell cell : cells())
        if (isDeadEnd(cell))
            found.push_back(cell);
    return found;
}

RoadPlanner::Reach RoadPlanner::reachFrom(Cell from, const std::function<bool(Cell)>& avoid) const {
    return reachFrom(std::vector<Cell>{from}, avoid);
}

RoadPlanner::Reach RoadPlanner::reachFrom(const std::vector<Cell>& starts,
                                          const std::function<bool(Cell)>& avoid) const {
    Reach reach;
    reach.roads_ = this;
    reach.steps_.assign(road_.size(), -1);
    reach.parent_.assign(road_.size(), -1);
    std::deque<Cell> frontier;
    for (Cell start : starts)
        if (isRoad(start) && reach.steps(start) < 0) {
            reach.steps_[static_cast<std::size_t>(index(start))] = 0;
            frontier.push_back(start);
        }
    while (!frontier.empty()) {
        const Cell at = frontier.front();
        frontier.pop_front();
        const int here = index(at);
        for (int side = 0; side < sideCount; ++side) {
            const Cell next = neighbour(at, side);
            if (!isRoad(next) || reach.steps(next) >= 0 || (avoid && avoid(next)))
                continue;
            const auto there = static_cast<std::size_t>(index(next));
            // Steps are set when a cell is queued, not when it is taken out, so no cell is queued
            // twice and the first count it gets is the shortest.
            reach.steps_[there] = reach.steps_[static_cast<std::size_t>(here)] + 1;
            reach.parent_[there] = here;
            frontier.push_back(next);
        }
    }
    return reach;
}

std::vector<RoadPlanner::Cell> RoadPlanner::forcedWalk(Cell from, int side, int maxCells) const {
    std::vector<Cell> walk;
    Cell at = from;
    int heading = side;
    // The cap also ends a walk round a closed loop of road, which would otherwise never meet a
    // junction or dead end.
    while (static_cast<int>(walk.size()) < maxCells && isOpen(at, heading)) {
        at = neighbour(at, heading);
        walk.push_back(at);
        // The ways on from here, without the one it came by.
        int onlyWay = noSide;
        int ways = 0;
        for (int next = 0; next < sideCount; ++next)
            if (next != opposite(heading) && isOpen(at, next)) {
                onlyWay = next;
                ++ways;
            }
        // The cell is already in the walk, so the junction or dead end that stops it is included.
        if (ways != 1)
            break;
        heading = onlyWay;
    }
    return walk;
}

} // namespace app
