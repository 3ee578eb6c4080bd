#pragma once

#include "app/bot/RoadPlanner.hpp"

#include <ostream>

namespace app {

// Cells in test messages as (x, y), not as bytes.
inline void PrintTo(const RoadPlanner::Cell& cell, std::ostream* out) {
    *out << '(' << cell.x << ", " << cell.y << ')';
}

} // namespace app
