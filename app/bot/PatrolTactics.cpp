#include "app/bot/PatrolTactics.hpp"

#include <algorithm>
#include <limits>

namespace app {

namespace {

using Cell = RoadPlanner::Cell;

// Farther than any day's walk between two junctions.
constexpr int longestWalk = 64;
// Within this of a tile's centre a walker counts as on it, having made its choice there.
constexpr float onCentre = 0.05f;
// A barrier is tapped only this far ahead of a violator, so the tap's box meets the road alone.
constexpr float nearestTapAhead = 1.0f;
// Slack on the violator's pace: a barrier is trusted to meet it only this far inside its reach.
constexpr float paceSlack = 0.5f;
constexpr float infinite = std::numeric_limits<float>::infinity();

engine::Vector2 unitStep(int side) {
    const Cell next = RoadPlanner::neighbour({0, 0}, side);
    return {static_cast<float>(next.x), static_cast<float>(next.y)};
}

// The only side out of `cell` for a walker that came in heading `heading`, or noSide when it has
// a choice; `ways` tells which: 0 (stuck), 1, or more.
int onlyWayOn(const RoadPlanner& roads, Cell cell, int heading, int& ways) {
    int only = RoadPlanner::noSide;
    ways = 0;
    for (int side = 0; side < RoadPlanner::sideCount; ++side)
        if (side != RoadPlanner::opposite(heading) && roads.isOpen(cell, side)) {
            only = side;
            ++ways;
        }
    return ways == 1 ? only : RoadPlanner::noSide;
}

} // namespace

PatrolTactics::Walk PatrolTactics::walkOf(const Sighting& violator) const {
    Walk walk;
    const auto cell = roads_.nearestRoad(violator.position);
    if (!cell)
        return walk;
    const engine::Vector2 fromCentre = violator.position - roads_.position(*cell);
    walk.cells.push_back(*cell);
    if (violator.heading == RoadPlanner::noSide || violator.speed <= 0) {
        walk.distances.push_back(fromCentre.length());
        return walk;
    }
    const float along = engine::Vector2::dot(fromCentre, unitStep(violator.heading));
    walk.distances.push_back(-along);

    int leaving = violator.heading;
    if (along < -onCentre) {
        // Still coming in: its choice on this tile is sure only where one way on is left.
        int ways = 0;
        leaving = onlyWayOn(roads_, *cell, violator.heading, ways);
        walk.intoDeadEnd = ways == 0;
        if (leaving == RoadPlanner::noSide)
            return walk;
    }
    const std::vector<Cell> ahead = roads_.forcedWalk(*cell, leaving, longestWalk);
    for (std::size_t k = 0; k < ahead.size(); ++k) {
        walk.cells.push_back(ahead[k]);
        walk.distances.push_back(static_cast<float>(k + 1) * RoadPlanner::spacing - along);
    }
    walk.intoDeadEnd = !ahead.empty() && roads_.isDeadEnd(ahead.back());
    return walk;
}

std::optional<PatrolTactics::Chase> PatrolTactics::chase(engine::Vector2 car, float carSpeed,
                                                         const std::vector<Sighting>& violators,
                                                         const CellTest& avoid) const {
    const auto carCell = roads_.nearestRoad(car);
    if (!carCell || carSpeed <= 0)
        return std::nullopt;
    const RoadPlanner::Reach reach = roads_.reachFrom(*carCell, avoid);
    std::optional<Chase> best;
    bool bestUrgent = false;
    float bestTime = infinite;
    for (std::size_t i = 0; i < violators.size(); ++i) {
        const Walk walk = walkOf(violators[i]);
        std::optional<std::size_t> meet;
        float meetTime = infinite;
        for (std::size_t k = 0; k < walk.cells.size(); ++k) {
            const int steps = reach.steps(walk.cells[k]);
            if (steps < 0)
                continue;
            const float carTime = static_cast<float>(steps) * RoadPlanner::spacing / carSpeed;
            const float theirTime =
                violators[i].speed > 0 ? walk.distances[k] / violators[i].speed : infinite;
            // Failing a tile it can head it off at, the farthest it can reach, behind the walker.
            meet = k;
            meetTime = carTime;
            if (carTime <= theirTime)
                break;
        }
        if (!meet)
            continue;
        const bool urgent = walk.intoDeadEnd;
        if (best && (bestUrgent > urgent || (bestUrgent == urgent && bestTime <= meetTime)))
            continue;
        best = Chase{reach.pathTo(walk.cells[*meet]), i};
        bestUrgent = urgent;
        bestTime = meetTime;
    }
    return best;
}

std::vector<Cell> PatrolTactics::keepAway(engine::Vector2 car, const std::vector<Sighting>& violators,
                                          const CellTest& avoid) const {
    const auto carCell = roads_.nearestRoad(car);
    if (!carCell || violators.empty())
        return {};
    std::vector<Cell> theirCells;
    for (const Sighting& violator : violators)
        if (const auto cell = roads_.nearestRoad(violator.position))
            theirCells.push_back(*cell);
    // Steps from the nearest of them; unreachable cells are as far as can be.
    const RoadPlanner::Reach theirs = roads_.reachFrom(theirCells);
    const auto clearance = [&](Cell cell) {
        const int steps = theirs.steps(cell);
        return steps < 0 ? std::numeric_limits<int>::max() : steps;
    };
    // Their tiles and the tiles beside them are where a catch would happen on the way.
    const RoadPlanner::Reach mine =
        roads_.reachFrom(*carCell, [&](Cell cell) { return (avoid && avoid(cell)) || clearance(cell) <= 1; });
    Cell best = *carCell;
    for (Cell cell : roads_.cells()) {
        if (mine.steps(cell) < 0)
            continue;
        const int c = clearance(cell), b = clearance(best);
        if (c > b || (c == b && mine.steps(cell) < mine.steps(best)))
            best = cell;
    }
    return best == *carCell ? std::vector<Cell>{} : mine.pathTo(best);
}

std::vector<Cell> PatrolTactics::escape(engine::Vector2 car, const CellTest& danger) const {
    const auto carCell = roads_.nearestRoad(car);
    if (!carCell || !danger || !danger(*carCell))
        return {};
    const RoadPlanner::Reach reach = roads_.reachFrom(*carCell);
    std::optional<Cell> safe;
    for (Cell cell : roads_.cells()) {
        const int steps = reach.steps(cell);
        if (steps >= 0 && !danger(cell) && (!safe || steps < reach.steps(*safe)))
            safe = cell;
    }
    return safe ? reach.pathTo(*safe) : std::vector<Cell>{};
}

std::optional<Cell> PatrolTactics::barrierAhead(const Sighting& violator, float readySeconds,
                                                const CellTest& unusable) const {
    if (violator.speed <= 0)
        return std::nullopt;
    const Walk walk = walkOf(violator);
    const float walked = violator.speed * readySeconds;
    for (std::size_t k = 1; k < walk.cells.size(); ++k) {
        const Cell cell = walk.cells[k];
        const float distance = walk.distances[k];
        if (distance < nearestTapAhead || !roads_.isStraight(cell) || (unusable && unusable(cell)))
            continue;
        // Past the tile by more than the barrier's reach when it stands, the violator is gone; short of
        // it, it walks on into the barrier, having no way to turn before it.
        if (walked <= distance + barrierReach - paceSlack)
            return cell;
    }
    return std::nullopt;
}

std::vector<Cell> PatrolTactics::roadInto(Cell deadEnd) const {
    if (!roads_.isDeadEnd(deadEnd))
        return {};
    int side = 0;
    while (!roads_.isOpen(deadEnd, side))
        ++side;
    std::vector<Cell> road{deadEnd};
    for (Cell cell : roads_.forcedWalk(deadEnd, side, longestWalk))
        road.push_back(cell);
    return road;
}

std::optional<Cell> PatrolTactics::deadEndGuard(Cell deadEnd, const CellTest& unusable) const {
    for (Cell cell : roadInto(deadEnd))
        if (roads_.isStraight(cell) && !(unusable && unusable(cell)))
            return cell;
    return std::nullopt;
}

} // namespace app
