#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Vector3.hpp"

namespace game {

// Works out on which sides a road tile joins its neighbours, by probing the points one tile
// away. An authoring step: the scene builder runs Calculate once every tile is in place
// ("Calculate Directions"); play never does.
class ConfigureRoadDirections : public engine::Script {
public:
    // How near a neighbour's "Road" collider must come to the probe point.
    static constexpr float probeRadius = 0.1f;

    engine::Vector3 offset; // the probe offset in use

    // Sets left, right, up and down of the tile's Road from its neighbours, then its derived flags.
    void Calculate();

private:
    bool roadAt(engine::Vector3 probeOffset);
};

} // namespace game
