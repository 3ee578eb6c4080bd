#include "app/bot/PatrolPlan.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace app {

namespace {

using Cell = RoadPlanner::Cell;
using Sighting = ViolatorWatch::Sighting;

// Sanitizer is taken once the officer would survive no more than this many catches by the car.
constexpr int sanitizeWithCatchesLeft = 1;
// How far beyond a bomb's drawn blast zone the car keeps.
constexpr float bombMargin = 0.8f;
// Someone this near a tile's centre stands in a barrier tap's box, which then finds them first.
constexpr float crowdedTile = 1.5f;
// A catch takes everyone within about this of the car (its reach, theirs, and some walking).
constexpr float crowdReach = 4.0f;
// The car's pace until it has been seen driving; low, so it heads violators off only where sure.
constexpr float assumedCarSpeed = 3.0f;

// Calls `f` for every road cell whose centre lies within `reach` of a point.
template <class F>
void forRoadsWithin(const RoadPlanner& roads, engine::Vector2 point, float reach, F&& f) {
    const Cell centre = roads.cellAt(point);
    const int span = static_cast<int>(std::ceil(reach / RoadPlanner::spacing));
    for (int dy = -span; dy <= span; ++dy)
        for (int dx = -span; dx <= span; ++dx) {
            const Cell cell{centre.x + dx, centre.y + dy};
            if (roads.isRoad(cell) && engine::Vector2::distance(roads.position(cell), point) <= reach)
                f(cell);
        }
}

} // namespace

PatrolPlan::PatrolPlan(const RoadPlanner& roads, const PatrolSituation& situation, float barrierReadySeconds)
    : roads_(roads), situation_(situation), tactics_(roads), barrierReadySeconds_(barrierReadySeconds),
      shut_(situation.barriers.begin(), situation.barriers.end()) {
    forRoadsWithin(roads_, situation_.car, crowdedTile, [&](Cell cell) { occupied_.insert(cell); });
    for (const Sighting& violator : situation_.violators) {
        walks_.push_back(tactics_.walkOf(violator));
        forRoadsWithin(roads_, violator.position, crowdedTile, [&](Cell cell) { occupied_.insert(cell); });
        forRoadsWithin(roads_, violator.position, crowdReach, [&](Cell cell) { ++nearby_[cell]; });
    }
}

int PatrolPlan::affordableCatches() const {
    const int cost = situation_.catchCost;
    if (!situation_.health || cost <= 0 || situation_.shielded)
        return std::numeric_limits<int>::max();
    return std::max(0, (*situation_.health - 1) / cost);
}

bool PatrolPlan::wantsSanitizer() const {
    return situation_.sanitizerLeft && affordableCatches() <= sanitizeWithCatchesLeft;
}

std::vector<Cell> PatrolPlan::way() const {
    const engine::Vector2 car = situation_.car;
    PatrolTactics::CellTest danger;
    if (!situation_.bombs.empty()) {
        danger = [this](Cell cell) { return inBlast(cell); };
        if (std::vector<Cell> away = tactics_.escape(car, danger); !away.empty())
            return away;
    }
    if (affordableCatches() == 0)
        return tactics_.keepAway(car, situation_.violators, danger);

    const PatrolTactics::CellTest avoid = [this](Cell cell) { return inBlast(cell) || crowded(cell); };
    std::vector<Sighting> free;
    bool someoneEscaping = false;
    for (std::size_t i = 0; i < walks_.size(); ++i) {
        if (shut(walks_[i]))
            continue;
        free.push_back(situation_.violators[i]);
        someoneEscaping = someoneEscaping || walks_[i].intoDeadEnd;
    }
    if (!someoneEscaping)
        if (std::vector<Cell> toGuard = wayToGuard(avoid); !toGuard.empty())
            return toGuard;
    const float speed = situation_.carSpeed > 0 ? situation_.carSpeed : assumedCarSpeed;
    if (const auto chase = tactics_.chase(car, speed, free.empty() ? situation_.violators : free, avoid))
        return chase->path;
    return tactics_.keepAway(car, situation_.violators, danger);
}

std::optional<Cell> PatrolPlan::nextBarrier() const {
    if (!nextBarrier_)
        nextBarrier_ = chooseBarrier();
    return *nextBarrier_;
}

std::optional<Cell> PatrolPlan::chooseBarrier() const {
    if (!situation_.barriersLeft)
        return std::nullopt;
    const PatrolTactics::CellTest unusable = [this](Cell cell) {
        return shut_.count(cell) > 0 || occupied_.count(cell) > 0 || !tappable(cell);
    };
    const std::vector<Sighting>& seen = situation_.violators;
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (walks_[i].intoDeadEnd && !shut(walks_[i]))
            if (const auto tile = tactics_.barrierAhead(seen[i], barrierReadySeconds_, unusable))
                return tile;
    for (Cell deadEnd : openDeadEnds())
        if (const auto tile = tactics_.deadEndGuard(deadEnd, unusable))
            return tile;
    std::vector<std::size_t> farthestFirst(seen.size());
    std::iota(farthestFirst.begin(), farthestFirst.end(), std::size_t{0});
    const auto fromCar = [&](std::size_t i) {
        return engine::Vector2::distance(seen[i].position, situation_.car);
    };
    std::stable_sort(farthestFirst.begin(), farthestFirst.end(),
                     [&](std::size_t a, std::size_t b) { return fromCar(a) > fromCar(b); });
    for (std::size_t i : farthestFirst)
        if (!shut(walks_[i]))
            if (const auto tile = tactics_.barrierAhead(seen[i], barrierReadySeconds_, unusable))
                return tile;
    return std::nullopt;
}

bool PatrolPlan::shut(const PatrolTactics::Walk& walk) const {
    return std::any_of(walk.cells.begin(), walk.cells.end(),
                       [this](Cell cell) { return shut_.count(cell) > 0; });
}

std::vector<Cell> PatrolPlan::openDeadEnds() const {
    std::vector<Cell> theirCells;
    for (const Sighting& violator : situation_.violators)
        if (const auto cell = roads_.nearestRoad(violator.position))
            theirCells.push_back(*cell);
    const RoadPlanner::Reach theirs = roads_.reachFrom(theirCells);
    const auto danger = [&](Cell deadEnd) {
        const int steps = theirs.steps(deadEnd);
        return steps < 0 ? std::numeric_limits<int>::max() : steps;
    };
    std::vector<Cell> open;
    for (Cell deadEnd : roads_.deadEnds()) {
        const std::vector<Cell> road = tactics_.roadInto(deadEnd);
        if (std::none_of(road.begin(), road.end(), [this](Cell cell) { return shut_.count(cell) > 0; }))
            open.push_back(deadEnd);
    }
    std::stable_sort(open.begin(), open.end(), [&](Cell a, Cell b) { return danger(a) < danger(b); });
    return open;
}

std::vector<Cell> PatrolPlan::guardsOutOfView() const {
    std::vector<Cell> guards;
    if (!situation_.barriersLeft || !situation_.tappable)
        return guards;
    const auto taken = [this](Cell cell) { return shut_.count(cell) > 0; };
    for (Cell deadEnd : openDeadEnds())
        if (const auto guard = tactics_.deadEndGuard(deadEnd, taken); guard && !tappable(*guard))
            guards.push_back(*guard);
    return guards;
}

bool PatrolPlan::guardOutOfView() const {
    return !guardsOutOfView().empty();
}

// A guard's tile that cannot be tapped is off the screen (the camera follows the car): the car
// drives towards it till it comes in view. One in view is nextBarrier's to take.
std::vector<Cell> PatrolPlan::wayToGuard(const PatrolTactics::CellTest& avoid) const {
    const auto carCell = roads_.nearestRoad(situation_.car);
    if (!carCell)
        return {};
    const RoadPlanner::Reach reach = roads_.reachFrom(*carCell, avoid);
    for (Cell guard : guardsOutOfView())
        if (reach.steps(guard) >= 0)
            return reach.pathTo(guard);
    return {};
}

bool PatrolPlan::tappable(Cell cell) const {
    if (!situation_.tappable)
        return true;
    const auto [known, fresh] = tappable_.try_emplace(cell, false);
    if (fresh)
        known->second = situation_.tappable(roads_.position(cell));
    return known->second;
}

bool PatrolPlan::inBlast(Cell cell) const {
    const engine::Vector2 at = roads_.position(cell);
    return std::any_of(situation_.bombs.begin(), situation_.bombs.end(), [&](const PatrolScreen::Bomb& bomb) {
        return engine::Vector2::distance(at, bomb.position) <= bomb.reach + bombMargin;
    });
}

// The car catches everyone in reach at once: a tile with more people about it than the officer
// can afford to catch is no place to go.
bool PatrolPlan::crowded(Cell cell) const {
    const auto near = nearby_.find(cell);
    return near != nearby_.end() && near->second > affordableCatches();
}

} // namespace app
