#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/pathfinding/GridNode.hpp"

#include <vector>

namespace engine {

// How a path search ended.
enum class PathStatus {
    Complete, // the path ends on the walkable node nearest to the requested end point
    Partial,  // that node cannot be reached: the path ends on the reachable node closest to it
    Failed,   // no path at all: no graph, or no walkable node to start from
};

// The answer to a path request: the nodes from the start to the end, both included, and the
// world centres of those nodes, which are the waypoints a mover drives through.
struct Path {
    PathStatus status = PathStatus::Failed;
    std::vector<GridNode> nodes;
    std::vector<Vector2> waypoints;

    // True for a path that can be followed, whole or partial.
    bool found() const { return status != PathStatus::Failed; }
    float length() const {
        float total = 0;
        for (std::size_t i = 1; i < waypoints.size(); ++i)
            total += Vector2::distance(waypoints[i - 1], waypoints[i]);
        return total;
    }
};

} // namespace engine
