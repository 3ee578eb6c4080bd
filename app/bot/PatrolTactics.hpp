#pragma once

#include "app/bot/RoadPlanner.hpp"
#include "app/bot/ViolatorWatch.hpp"
#include "engine/math/Vector2.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace app {

// The autopilot's judgement on the road grid, from what it has seen: where a violator must walk
// next, where the car meets the nearest one, where a barrier catches one, where the car is out
// of everyone's way. It plans on the roads it sees (RoadPlanner) and nothing else, so it can be
// reasoned about, and tested, apart from any scene.
//
// A violator never turns back, so from what it was last seen doing its next few tiles are sure
// up to the first junction: straight roads and corners leave it one way on. Those tiles are where
// the car can cut it off and where a barrier is sure to meet it.
class PatrolTactics {
public:
    using Cell = RoadPlanner::Cell;
    using Sighting = ViolatorWatch::Sighting;
    // Cells the car must not enter (near a bomb), or that must not take a barrier.
    using CellTest = std::function<bool(Cell)>;

    // A barrier stops violators within this reach of its tile once it stands.
    static constexpr float barrierReach = 2.0f;

    // A violator's sure way: the tile it is on, then every tile it must walk, each with how far
    // along the road it is from the violator (negative for the tile it is leaving).
    struct Walk {
        std::vector<Cell> cells;
        std::vector<float> distances;
        bool intoDeadEnd = false; // the way ends where it has no way on: the day is lost there
    };

    struct Chase {
        std::vector<Cell> path; // from the car's tile to where it meets the violator
        std::size_t violator = 0;
    };

    explicit PatrolTactics(const RoadPlanner& roads) : roads_(roads) {}

    Walk walkOf(const Sighting& violator) const;

    // The quickest catch: for each violator, the first tile of its sure way that the car reaches
    // no later than it does (the end of that way when it cannot be headed off), and of those the
    // nearest to the car; a violator walking into a dead end comes before all others.
    std::optional<Chase> chase(engine::Vector2 car, float carSpeed, const std::vector<Sighting>& violators,
                               const CellTest& avoid = {}) const;

    // A way to the reachable tile farthest from every violator, for a car that cannot afford to
    // meet one. Empty when there is nowhere better than where it is.
    std::vector<Cell> keepAway(engine::Vector2 car, const std::vector<Sighting>& violators,
                               const CellTest& avoid = {}) const;

    // The way to the nearest tile that is not `danger`, when the car stands on one that is.
    std::vector<Cell> escape(engine::Vector2 car, const CellTest& danger) const;

    // The nearest straight tile on the violator's sure way where a barrier ordered now, standing
    // `readySeconds` later, still meets it: it has not got more than a tile past by then.
    std::optional<Cell> barrierAhead(const Sighting& violator, float readySeconds,
                                     const CellTest& unusable = {}) const;

    // The road into a dead end, from the dead end back to the junction it leaves: whoever turns
    // in there walks every tile of it.
    std::vector<Cell> roadInto(Cell deadEnd) const;
    // The tile that shuts a dead end off from the town: the straight tile of the road into it
    // nearest to the dead end, which whoever turns in meets last, leaving the barrier the most
    // time to go up.
    std::optional<Cell> deadEndGuard(Cell deadEnd, const CellTest& unusable = {}) const;

private:
    const RoadPlanner& roads_;
};

} // namespace app
