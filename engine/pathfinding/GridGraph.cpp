/*
 * Keeps one walkable flag per node in row-major order and converts between world points and nodes.
 * A node is addressed by its centre, so a lookup rounds to the nearest lattice point; nodeAt then
 * rejects a point outside the grid, while clampedNodeAt moves it to the edge. Both covering and
 * nearestWalkable start from the clamped form, the latter searching outwards from it.
 */
#include "engine/pathfinding/GridGraph.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

GridGraph::GridGraph(int width, int height, float nodeSize, Vector2 origin, Connectivity connectivity)
    : width_(width), height_(height), nodeSize_(nodeSize), origin_(origin), connectivity_(connectivity) {
    // Written as a negated comparison so that a NaN node size is rejected too; nodeSize <= 0 would
    // let it through.
    if (width <= 0 || height <= 0 || !(nodeSize > 0))
        throw std::invalid_argument("a grid graph needs a positive width, height and node size");
    // Each factor is widened before the product, so the size is not computed in int.
    walkable_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

GridGraph GridGraph::covering(const std::vector<Vector2>& walkablePoints, float nodeSize,
                              Connectivity connectivity) {
    if (walkablePoints.empty())
        return GridGraph(1, 1, nodeSize, {}, connectivity);
    Vector2 low = walkablePoints.front(), high = walkablePoints.front();
    for (Vector2 p : walkablePoints) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    // Round the span to whole nodes, so points that sit on the lattice land on node centres.
    const int width = static_cast<int>(std::lround((high.x - low.x) / nodeSize)) + 1;
    // The extra one counts both ends: with a node size of 2, points from y = 1 to y = 7 span three
    // steps and need four rows.
    const int height = static_cast<int>(std::lround((high.y - low.y) / nodeSize)) + 1;
    // The lowest corner becomes the origin, which is the centre of node (0, 0), not the corner of
    // its square.
    GridGraph graph(width, height, nodeSize, low, connectivity);
    for (Vector2 p : walkablePoints)
        graph.setWalkable(graph.clampedNodeAt(p), true);
    return graph;
}

bool GridGraph::setWalkable(GridNode node, bool walkable) {
    if (!contains(node))
        return false;
    walkable_[index(node)] = walkable ? 1 : 0;
    return true;
}

bool GridGraph::setWalkableAt(Vector2 world, bool walkable) {
    auto node = nodeAt(world);
    return node && setWalkable(*node, walkable);
}

Vector2 GridGraph::worldPosition(GridNode node) const {
    return origin_ + Vector2{static_cast<float>(node.x), static_cast<float>(node.y)} * nodeSize_;
}

std::optional<GridNode> GridGraph::nodeAt(Vector2 world) const {
    const Vector2 cells = (world - origin_) / nodeSize_;
    // Adding a half before the floor gives node 2 the cells from 1.5 up to, but not including,
    // 2.5. The floor matters below zero: -0.6 becomes -1 and is rejected, where a plain cast would
    // truncate to 0 and accept it.
    const GridNode node{static_cast<int>(std::floor(cells.x + 0.5f)),
                        static_cast<int>(std::floor(cells.y + 0.5f))};
    if (!contains(node))
        return std::nullopt;
    return node;
}

GridNode GridGraph::clampedNodeAt(Vector2 world) const {
    const Vector2 cells = (world - origin_) / nodeSize_;
    // Clamp in floating point first: a far-away point must not overflow the integer cast.
    auto clampAxis = [](float cell, int size) {
        const float clamped = std::clamp(std::floor(cell + 0.5f), 0.0f, static_cast<float>(size - 1));
        // A NaN passes through the clamp unchanged and has no defined integer value, so it is
        // mapped to node 0.
        return std::isnan(clamped) ? 0 : static_cast<int>(clamped);
    };
    return {clampAxis(cells.x, width_), clampAxis(cells.y, height_)};
}

std::optional<GridNode> GridGraph::nearestWalkable(Vector2 world) const {
    // Search square rings around the node under the point. Every node of ring r lies at least
    // (r - 0.5) node sizes away along one axis, so once that bound passes the best distance found,
    // no further ring can hold a closer node.
    const GridNode centre = clampedNodeAt(world);
    std::optional<GridNode> best;
    float bestDistanceSquared = std::numeric_limits<float>::infinity();
    auto consider = [&](GridNode node) {
        if (!isWalkable(node))
            return;
        const float d = (worldPosition(node) - world).lengthSquared();
        // On equal distances the lower row-major index wins, whatever order the rings visit the
        // nodes in.
        if (d < bestDistanceSquared || (d == bestDistanceSquared && index(node) < index(*best))) {
            best = node;
            bestDistanceSquared = d;
        }
    };
    // No node is further than this from the centre along either axis, so the rings cover the whole
    // grid even when the centre is a corner.
    const int maxRing = std::max(width_, height_);
    for (int r = 0; r <= maxRing; ++r) {
        if (best) {
            const float bound = (static_cast<float>(r) - 0.5f) * nodeSize_;
            // The comparison is strict so that a ring which could still hold a tie is searched.
            // With node size 1 and a best distance of 1, ring 2 has the bound 1.5 and ends the
            // search.
            if (bound > 0 && bound * bound > bestDistanceSquared)
                break;
        }
        const int top = std::min(centre.y + r, height_ - 1);
        for (int y = std::max(centre.y - r, 0); y <= top; ++y) {
            const bool edgeRow = y == centre.y - r || y == centre.y + r;
            if (edgeRow) {
                const int right = std::min(centre.x + r, width_ - 1);
                for (int x = std::max(centre.x - r, 0); x <= right; ++x)
                    consider({x, y});
            } else {
                // Between its top and bottom rows a ring has just these two nodes; the inner ones
                // belonged to earlier rings. Either may lie outside the grid, where isWalkable
                // answers false.
                consider({centre.x - r, y});
                consider({centre.x + r, y});
            }
        }
    }
    return best;
}

} // namespace engine
