#pragma once

#include "engine/math/Vector3.hpp"

#include <array>

namespace game {

// The four sides of a road tile by their fixed index, shared by the tiles' direction tables and by
// everything that walks the grid. Movers face up at rotation 0.
struct RoadSide {
    static constexpr int none = -1;
    static constexpr int left = 0;
    static constexpr int right = 1;
    static constexpr int up = 2;
    static constexpr int down = 3;
    static constexpr int count = 4;

    // Neighbouring tile centres are this far apart, along x or along y.
    static constexpr float tileSpacing = 2.0f;

    // The side across the tile: the lowest bit flipped (left and right, up and down).
    static constexpr int opposite(int side) { return side ^ 1; }

    // Turn about z of a mover heading out through `side`.
    static constexpr float facingDegrees(int side) {
        constexpr std::array<float, count> facing{90.0f, -90.0f, 0.0f, 180.0f};
        return facing[static_cast<std::size_t>(side)];
    }

    // Unit step out through `side`; zero for none.
    static constexpr engine::Vector3 step(int side) {
        constexpr std::array<engine::Vector3, count> steps{engine::Vector3{-1, 0, 0},
                                                           engine::Vector3{1, 0, 0}, engine::Vector3{0, 1, 0},
                                                           engine::Vector3{0, -1, 0}};
        return side >= 0 && side < count ? steps[static_cast<std::size_t>(side)] : engine::Vector3{};
    }

    // Offset from a tile's centre to its neighbour's through `side`.
    static constexpr engine::Vector3 neighbourOffset(int side) { return step(side) * tileSpacing; }
};

} // namespace game
