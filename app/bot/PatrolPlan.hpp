#pragma once

#include "app/bot/PatrolSituation.hpp"
#include "app/bot/PatrolTactics.hpp"
#include "app/bot/RoadPlanner.hpp"

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace app {

// What to do about one situation on the roads: where to drive, where the next barrier goes,
// whether to take sanitizer. The priorities, in order:
//
// 1. Out of a virus bomb's blast, which no shield stops.
// 2. Someone walking into a dead end: the day is lost when they get there. A barrier ahead of
//    them if one can stand in time, else the car goes after them before anyone else.
// 3. Every dead end shut off with a barrier (the one a violator is nearest first), driving till
//    its road is on the screen when need be.
// 4. Barriers ahead of the others, the farthest from the car first, while checkpoints remain:
//    they catch at no cost in health, and checkpoints left at the end of a day are worth nothing.
// 5. The chase: the quickest catch of someone no barrier waits for, round any tile where more
//    people stand than the officer's health can pay for. Sanitizer once one more catch is all the
//    officer could take; kept well away from everyone while not even that.
class PatrolPlan {
public:
    using Cell = RoadPlanner::Cell;

    // `barrierReadySeconds`: from choosing a barrier's tile to the barrier standing.
    PatrolPlan(const RoadPlanner& roads, const PatrolSituation& situation, float barrierReadySeconds);

    // The way the car should take now, from its own tile; empty to stay where it is.
    std::vector<Cell> way() const;
    // The tile to put the next barrier on now, if any is worth one and can be tapped.
    std::optional<Cell> nextBarrier() const;
    // A dead end to shut off whose road the screen does not show: the placer's wider view might.
    bool guardOutOfView() const;
    bool wantsSanitizer() const;
    // How many catches by the car the officer would survive; no limit while shielded.
    int affordableCatches() const;

private:
    using CellSet = std::unordered_set<Cell, RoadPlanner::CellHash>;

    bool shut(const PatrolTactics::Walk& walk) const;
    // Dead ends no barrier shuts off yet, the one nearest to a violator first.
    std::vector<Cell> openDeadEnds() const;
    // The guards of the open dead ends that cannot be tapped now, the most pressing first.
    std::vector<Cell> guardsOutOfView() const;
    std::vector<Cell> wayToGuard(const PatrolTactics::CellTest& avoid) const;
    std::optional<Cell> chooseBarrier() const;
    bool inBlast(Cell cell) const;
    bool crowded(Cell cell) const;
    // Asked of the screen once a tile and decision: a hit test of the UI is not free.
    bool tappable(Cell cell) const;

    const RoadPlanner& roads_;
    const PatrolSituation& situation_;
    PatrolTactics tactics_;
    float barrierReadySeconds_;
    std::vector<PatrolTactics::Walk> walks_; // one for each violator
    CellSet shut_;
    CellSet occupied_;                                            // someone stands within a barrier tap's box
    std::unordered_map<Cell, int, RoadPlanner::CellHash> nearby_; // people within a catch's reach
    mutable std::unordered_map<Cell, bool, RoadPlanner::CellHash> tappable_;
    mutable std::optional<std::optional<Cell>> nextBarrier_;
};

} // namespace app
