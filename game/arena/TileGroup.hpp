#pragma once

#include "engine/core/Handle.hpp"

#include <array>
#include <memory>

namespace game::TapTiles {

class TileInfo;

// One row of four tiles, as each of its tiles holds it: a value that every tile copies. The list
// of tiles is shared by the copies; the flag that counts for the row is the one in tile 0's copy.
struct TileGroup {
    static constexpr int width = 4;
    using Tiles = std::array<engine::Handle<TileInfo>, width>;

    std::shared_ptr<const Tiles> tiles; // left to right
    int correctPosition = 0;            // index of the dark tile
    bool Clicked = false;
};

} // namespace game::TapTiles
