#pragma once

#include "scenes/level/LevelFile.hpp"

#include <cstdint>

namespace scenes {

// A large town for benchmarks and soak runs: streets on every third row and column around
// two-by-two blocks, walled in, with `violators` violators on distinct road cells (none within
// two steps of the car, which starts near the middle), a wanderer with bombs and a few tip blocks.
// The seed picks the violators' cells, the route and the tip blocks. The result passes
// LevelLoader::validate. Throws std::invalid_argument for a town under 6 x 6 cells or with more
// violators than free road cells.
LevelFile makeStressLevel(int width, int height, int violators, std::uint64_t seed);

} // namespace scenes
