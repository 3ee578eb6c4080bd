#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Color.hpp"
#include "game/arena/TileGroup.hpp"

namespace engine {
class Camera;
}

namespace game::TapTiles {

// One tile of a row. A tap on the dark tile of a row not yet tapped scores; a tap on a light one
// ends the run (the first time, a revive question is offered). Only the first tap of a row
// counts, and none counts while the run is over. A tile far enough below the view is removed.
class TileInfo : public engine::Script {
public:
    static constexpr engine::Color tappedColor{0.5f, 0.5f, 0.5f, 1};
    static constexpr engine::Color missedColor{1, 0, 0, 1};
    static constexpr engine::Color revivedColor{0, 0, 1, 1};
    // How far below the camera a tile may fall before it goes.
    static constexpr float cleanUpDistance = 8;

    engine::Handle<engine::GameObject> tile; // its own object
    int TileNumber = 0;                      // 0 to 3, left to right
    TileGroup tileGroup;                     // its copy of the row
    engine::Handle<engine::Camera> cam;      // the main camera, taken when the tile starts

    void start() override;
    void update() override;

    void TileTapped();

    bool isDark() const { return TileNumber == tileGroup.correctPosition; }
    // The row's flag that counts: the one in tile 0's copy.
    bool rowClicked() const;
    // Tints this tile's picture.
    void paint(engine::Color color);

private:
    TileInfo* firstOfRow() const;
    float height_ = 0; // tiles never move, so their height is read once
};

} // namespace game::TapTiles
