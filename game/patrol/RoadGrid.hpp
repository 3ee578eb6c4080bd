#pragma once

#include "engine/core/EngineSystem.hpp"
#include "engine/math/Vector2.hpp"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {
class Collider2D;
class Engine;
} // namespace engine

namespace game {

class Road;

// The road tiles of the running scene by their cell of the grid, so that "which tile is here"
// costs a look at a cell or two instead of a search of the physics world. Tiles join when they
// wake and leave when they are destroyed; they stay where they were placed, as road tiles do.
//
// tilesTouching answers what an overlap-circle query of the physics would answer about the
// tiles: the tiles whose trigger (their collider, as the scene sized it, active and enabled) the
// circle reaches, nearest first by the distance from the centre to the trigger's outline (0 when
// the trigger covers the centre, measured as the physics measures it: Collider2D::distanceFrom),
// ties in the colliders' order. A tile's trigger lies within its own cell.
class RoadGrid : public engine::EngineSystem {
public:
    static constexpr engine::FrameSlot frameSlot = engine::FrameSlot::Game;

    // The grid of `engine`, made on first use.
    static RoadGrid& of(engine::Engine& engine);

    struct Touch {
        Road* road;
        engine::Collider2D* trigger;
        float distance;
    };
    // Valid until the next call.
    const std::vector<Touch>& tilesTouching(engine::Vector2 centre, float radius);
    // The tile whose cell holds the point (the first to join there), or null.
    Road* tileAt(engine::Vector2 point) const;

    void add(Road& road);
    void remove(Road& road);
    std::size_t size() const { return count_; }

private:
    struct Tile {
        Road* road;
        engine::Collider2D* trigger;
    };
    using CellKey = std::uint64_t;
    static int cellOf(float coordinate);
    static CellKey keyOf(int column, int row);
    static bool clearlyOutOfReach(engine::Vector2 centre, float radius, const engine::Collider2D& trigger);

    std::unordered_map<CellKey, std::vector<Tile>> cells_;
    std::vector<Touch> found_;
    std::size_t count_ = 0;
};

} // namespace game
