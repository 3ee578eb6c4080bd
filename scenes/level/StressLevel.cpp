/*
 * Generates a town from its size, a number of violators and a seed. It starts with a grid full of
 * buildings, cuts the streets, sets the car near the middle, and then draws the violators, the
 * rest of the wanderer's route and the tip blocks from lists of fitting cells. The finished level
 * goes through the same rules as a day read from a file.
 */
#include "scenes/level/StressLevel.hpp"

#include "engine/core/Random.hpp"
#include "scenes/level/LevelLoader.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace scenes {

namespace {

using Cell = LevelFile::Cell;

constexpr int streetEvery = 3;
constexpr int routeLength = 9;
constexpr int tipBlockCount = 20;

// The last street line that still leaves the outer wall: streets run on 1, 4, 7, ...
int lastStreet(int size) {
    // The result is at most size - 2, so the last row or column stays a wall. A size of 9 gives 6
    // / 3 * 3 + 1 = 7, while 8 gives 5 / 3 * 3 + 1 = 4, because a street on 7 would lie on the
    // edge.
    return (size - 2 - 1) / streetEvery * streetEvery + 1;
}

bool isStreet(Cell cell, int lastColumn, int lastRow) {
    bool inside = cell.column >= 1 && cell.column <= lastColumn && cell.row >= 1 && cell.row <= lastRow;
    return inside && (cell.column % streetEvery == 1 || cell.row % streetEvery == 1);
}

// Picks `count` distinct cells from `pool` with the seeded source, keeping reading order.
std::vector<Cell> pick(std::vector<Cell> pool, std::size_t count, engine::Random& random) {
    // A shuffle that stops after `count` steps: each step swaps a cell from the part not yet drawn
    // into position i, so no cell is drawn twice. `count` must not exceed the pool's size. The
    // pool is taken by value, so the caller's list keeps its order.
    for (std::size_t i = 0; i < count; ++i) {
        auto j =
            static_cast<std::size_t>(random.range(static_cast<int>(i), static_cast<int>(pool.size()) - 1));
        std::swap(pool[i], pool[j]);
    }
    pool.resize(count);
    return pool;
}

bool readingOrder(Cell a, Cell b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
}

} // namespace

LevelFile makeStressLevel(int width, int height, int violators, std::uint64_t seed) {
    if (width < 6 || height < 6) {
        throw std::invalid_argument(
            fmt::format("a stress town needs at least 6 x 6 cells, not {} x {}", width, height));
    }
    LevelFile level;
    level.name = fmt::format("stress-{}x{}-{}", width, height, violators);
    level.title = "Stress town";
    level.countdownSeconds = 3600;
    level.bombs = true;
    level.tips = {"Stay home, save lives", "Keep your distance", "Wash your hands"};
    level.width = width;
    level.height = height;
    level.tiles.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                       LevelFile::Tile::building);

    const int lastColumn = lastStreet(width);
    const int lastRow = lastStreet(height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (isStreet({column, row}, lastColumn, lastRow)) {
                level.setTile({column, row}, LevelFile::Tile::road);
            }
        }
    }
    // The crossing nearest the middle.
    auto nearestStreet = [](int middle) { return middle / streetEvery * streetEvery + 1; };
    // Both coordinates lie on a street line, which makes the start a crossing; for a width of 20
    // the column is 10 / 3 * 3 + 1 = 10.
    level.carStart = {std::min(nearestStreet(width / 2), lastColumn),
                      std::min(nearestStreet(height / 2), lastRow)};

    auto steps = level.stepsFrom(level.carStart);
    std::vector<Cell> free;
    for (Cell road : level.roadCells()) {
        if (steps[level.index(road)] > 2) {
            free.push_back(road);
        }
    }
    // The sign is tested first, since a negative number would turn into a huge one in the cast.
    if (violators < 0 || static_cast<std::size_t>(violators) > free.size()) {
        throw std::invalid_argument(
            fmt::format("{} violators do not fit the {} free road cells of a {} x {} town", violators,
                        free.size(), width, height));
    }

    // One source feeds all three draws in turn, so changing their order or number gives another
    // town for the same seed.
    engine::Random random(seed);
    level.violatorStarts = pick(free, static_cast<std::size_t>(violators), random);
    std::sort(level.violatorStarts.begin(), level.violatorStarts.end(), readingOrder);
    // Opposite corners of the streets first, so the wanderer always has a far walk to drop bombs on.
    level.wandererRoute = {{1, 1}, {lastColumn, lastRow}};
    std::vector<Cell> others;
    // The two corners are left out of the pool, so no cell comes twice in the route.
    for (Cell road : level.roadCells()) {
        if (std::find(level.wandererRoute.begin(), level.wandererRoute.end(), road) ==
            level.wandererRoute.end()) {
            others.push_back(road);
        }
    }
    for (Cell waypoint : pick(others, std::min<std::size_t>(routeLength - 2, others.size()), random)) {
        level.wandererRoute.push_back(waypoint);
    }

    auto boxes = level.wallBoxes();
    for (Cell block : pick(boxes, std::min<std::size_t>(tipBlockCount, boxes.size()), random)) {
        // A box may lie outside the grid, where there is no tile to set, so fewer than
        // tipBlockCount tip blocks may result.
        if (level.contains(block)) {
            level.setTile(block, LevelFile::Tile::tipBlock);
        }
    }
    LevelLoader::validate(level);
    return level;
}

} // namespace scenes
