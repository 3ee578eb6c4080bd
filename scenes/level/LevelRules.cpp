/*
 * Checks a finished LevelFile against the rules that need the whole map, and throws a LevelError
 * at the first one broken. The checker only reads the level; the places serve to turn a cell into
 * the line and column of the message. It holds references to both, which is enough because it
 * lives no longer than the call to check.
 */
#include "scenes/level/LevelRules.hpp"

#include "game/patrol/NPCMovementManager.hpp"
#include "scenes/level/LevelError.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace scenes {

using Cell = LevelFile::Cell;

namespace {

class Checker {
public:
    Checker(const LevelFile& level, const LevelMapPlaces& places) : level_(level), places_(places) {}

    // The order matters: the grid's size is settled before any cell is looked up, and the car is
    // known to stand on a road before the roads are measured from it. It also decides which
    // complaint is given when several rules are broken.
    void run() const {
        checkGrid();
        checkCar();
        checkViolators();
        checkRoadsConnected();
        checkWanderer();
        checkTipBlocks();
    }

private:
    [[noreturn]] void refuse(Cell cell, const std::string& reason) const {
        throw LevelError(level_.name, places_.line(cell), places_.column(cell), reason);
    }
    // For faults that belong to no single cell. A level made in code has mapLine 0 and gets column
    // 0 as well, so no position in a text is claimed.
    [[noreturn]] void refuseMap(const std::string& reason) const {
        throw LevelError(level_.name, places_.mapLine, places_.mapLine > 0 ? 1 : 0, reason);
    }
    std::string placeOf(Cell cell) const {
        return fmt::format("line {}, column {}", places_.line(cell), places_.column(cell));
    }

    void checkGrid() const {
        // The sides are widened before the product so that it cannot overflow an int. The sign
        // tests are needed too: -2 x -3 would wrap round to 6 in unsigned arithmetic and match a
        // grid of six tiles.
        if (level_.width <= 0 || level_.height <= 0 ||
            level_.tiles.size() !=
                static_cast<std::size_t>(level_.width) * static_cast<std::size_t>(level_.height)) {
            refuseMap(fmt::format("the grid is {} x {} but holds {} cells", level_.width, level_.height,
                                  level_.tiles.size()));
        }
    }

    void checkCar() const {
        if (!level_.isRoad(level_.carStart)) {
            refuse(level_.carStart, "the car must start on a road cell");
        }
    }

    void checkViolators() const {
        const auto& violators = level_.violatorStarts;
        for (auto it = violators.begin(); it != violators.end(); ++it) {
            if (!level_.isRoad(*it)) {
                refuse(*it, "a violator must start on a road cell");
            }
            if (*it == level_.carStart) {
                refuse(*it, "a violator starts on the car's cell");
            }
            // Searches only the violators before this one, so the later of a pair is the one
            // reported. Text cannot cause this, as a cell holds one character, but a level made in
            // code can.
            if (std::find(violators.begin(), it, *it) != it) {
                refuse(*it, "two violators start on the same cell");
            }
        }
        if (violators.empty() && level_.type == game::Timer::GameType::CatchPeople) {
            refuseMap("a CatchPeople day needs at least one violator to catch; mark a road cell with 'V' "
                      "(or make the day 'type: Survive')");
        }
    }

    void checkRoadsConnected() const {
        // A negative step count marks a road that the walk from the car never reached. The cut-off
        // roads are all gathered first, so that the message can give their number while pointing
        // at the first of them.
        auto steps = level_.stepsFrom(level_.carStart);
        std::vector<Cell> cutOff;
        for (Cell road : level_.roadCells()) {
            if (steps[level_.index(road)] < 0) {
                cutOff.push_back(road);
            }
        }
        if (!cutOff.empty()) {
            refuse(cutOff.front(),
                   fmt::format(
                       "this road cannot be reached from the car's start at {} ({} road cell{} cut off); "
                       "join it to the other roads or make it a building",
                       placeOf(level_.carStart), cutOff.size(), cutOff.size() == 1 ? " is" : "s are"));
        }
    }

    void checkWanderer() const {
        const auto& route = level_.wandererRoute;
        for (std::size_t i = 0; i < route.size(); ++i) {
            if (!level_.isRoad(route[i])) {
                refuse(route[i], fmt::format("waypoint {} must stand on a road cell", i + 1));
            }
            // The wanderer sets dead ends aside when the day starts, so it would never come here.
            if (level_.isDeadEnd(route[i])) {
                refuse(route[i], fmt::format("waypoint {} is on a dead end, where the wanderer never goes; "
                                             "move it onto a road that leads on",
                                             i + 1));
            }
        }
        // An empty route is allowed and means a day without a wanderer, unless the day has bombs;
        // a single waypoint leaves nowhere to walk to.
        if (route.size() == 1) {
            refuse(route.front(), "the wanderer has only waypoint 1; give it a 2 (and more) to walk to");
        }
        if (level_.bombs) {
            checkBombsCanFall();
        }
    }

    // The wanderer drops a bomb only when it sets off for a waypoint farther than bombDistance.
    void checkBombsCanFall() const {
        const auto& route = level_.wandererRoute;
        if (route.empty()) {
            refuseMap("'bombs: on' needs a wanderer to drop them; mark its waypoints 1, 2, 3, ... on roads");
        }
        auto far = game::NPCMovementManager::bombDistance;
        // Compares every waypoint with every other, not just neighbours on the route, and one pair
        // is enough. The distance must be greater than bombDistance; a pair exactly that far apart
        // does not count. A cell paired with itself is at distance 0 and changes nothing.
        for (Cell from : route) {
            for (Cell to : route) {
                if (engine::Vector3::distance(level_.worldPosition(from), level_.worldPosition(to)) > far) {
                    return;
                }
            }
        }
        refuse(route.front(), fmt::format("no two waypoints are more than {} units ({} cells) apart, so the "
                                          "wanderer would never drop a bomb; spread the waypoints out",
                                          far, far / LevelFile::tileSpacing));
    }

    // A tip shows to whoever comes within 2.5 units: only a road cell beside it is that close.
    void checkTipBlocks() const {
        auto blocks = level_.tipBlocks();
        for (Cell block : blocks) {
            if (!besideRoad(block)) {
                refuse(block,
                       "this tip block has no road beside it, so nobody would pass close enough to read it");
            }
        }
        // Only this direction is refused: tips without a tip block on the map pass.
        if (!blocks.empty() && level_.tips.empty()) {
            refuse(blocks.front(),
                   "the map has tip blocks but the header has no 'tip:' lines for them to show");
        }
    }

    bool besideRoad(Cell cell) const {
        for (int side = 0; side < game::RoadSide::count; ++side) {
            if (level_.isRoad(LevelFile::neighbour(cell, side))) {
                return true;
            }
        }
        return false;
    }

    const LevelFile& level_;
    const LevelMapPlaces& places_;
};

} // namespace

void LevelRules::check(const LevelFile& level, const LevelMapPlaces& places) {
    Checker(level, places).run();
}

} // namespace scenes
