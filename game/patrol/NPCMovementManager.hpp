#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Prefab.hpp"
#include "engine/math/Vector3.hpp"

#include <vector>

namespace engine {
class PathMover;
}

namespace game {

// The wanderer: sends its character from one random road tile to the next with the path mover,
// and drops a virus bomb where it stands whenever it sets off for a far tile.
class NPCMovementManager : public engine::Script {
public:
    // Farther than this, setting off drops a bomb.
    static constexpr float bombDistance = 7.0f;

    // --- Set by the scene -----------------------------------------------------------------
    engine::Handle<engine::GameObject> NPCToMove;      // when empty, a first destination is picked at start
    engine::Handle<engine::GameObject> targetPosition; // the marker the mover heads for
    engine::Handle<engine::PathMover> aiPath;
    engine::Prefab coronaBomb;                             // the virus bomb's template
    std::vector<engine::Handle<engine::GameObject>> roads; // candidate destinations

    // --- Filled at start --------------------------------------------------------------------
    std::vector<engine::Handle<engine::GameObject>> endRoads; // dead ends, taken out of roads

    void start() override;
    void update() override;

    // Moves targetPosition onto a new random tile.
    void updatePath();
    // A random tile's position; may drop a bomb on the way (see above).
    engine::Vector3 getRandomRoadPosition();

private:
    void setAsideDeadEnds();
};

} // namespace game
