#pragma once

#include "engine/math/Vector3.hpp"
#include "game/patrol/Road.hpp"

namespace game {

// The wary violator's preference at a junction: when the police car is near, of the ways a
// violator may take it keeps only those whose next tile lies farthest from the car, so that it
// slips away instead of walking into the patrol. It narrows the choice and never widens it: a
// way already closed (or the way back) stays closed, and with one way left there is nothing to
// prefer. Ties stay in, for the walker's random draw to settle.
struct WaryChoice {
    // Tiles, centre to centre, within which a violator keeps an eye on the car.
    static constexpr float watchTiles = 3.5f;

    // Narrows `ways` (a tile's direction table with the way back already closed) for a violator
    // on the tile at `tile`, with the car at `car`. Beyond watchTiles it leaves the table alone.
    static void keepWaysAway(Road::Directions& ways, engine::Vector3 tile, engine::Vector3 car);
};

} // namespace game
