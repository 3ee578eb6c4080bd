#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Prefab.hpp"

namespace engine {
class Camera;
}

namespace game::TapTiles {

// Makes the rows: four tiles 1.25 units apart, one of them dark at random, each row
// `nextSpawnDistance` above the last. It stands where the next row goes.
//
// Rows come from presses (every press that is not on a control adds one) and, so that they never
// run out however long the player hesitates, from the view: whenever the top row comes within
// one row of the view's top edge, rows are added above it.
class Spawner : public engine::Script {
public:
    static constexpr int firstRows = 10;
    static constexpr float tileSpacing = 1.25f;
    // The spawner stands this far left of the rows' centre, on the first tile.
    static constexpr float leftShift = 1.875f;

    static engine::Handle<Spawner> instance;

    engine::Handle<engine::GameObject> tileHolder; // parent of all tiles
    engine::Prefab whiteTile;                      // a light tile
    engine::Prefab blackTile;                      // a dark tile
    float nextSpawnDistance = 2;                   // 1 to 5: gap between rows

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Adds one row above the last.
    void Spawn();

    // Rows made so far, and the height of the newest one.
    int rowsSpawned() const { return rows_; }
    float topRowHeight() const;

private:
    void keepAheadOfView();

    engine::Handle<engine::Camera> camera_;
    int rows_ = 0;
};

} // namespace game::TapTiles
