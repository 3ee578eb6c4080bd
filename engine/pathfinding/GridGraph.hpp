#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/pathfinding/GridNode.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// A rectangular grid of square nodes laid over the ground plane: the graph the path-finder
// searches. Every node starts blocked; the scene builder marks the walkable ones (the road tiles).
// Node (0, 0) is centred on `origin`; node (x, y) on origin + (x, y) × nodeSize.
class GridGraph {
public:
    enum class Connectivity {
        Four,  // left, right, up, down: the moves a car on a road grid makes
        Eight, // also diagonals, only where both side neighbours are walkable (no cut corners)
    };

    GridGraph(int width, int height, float nodeSize, Vector2 origin = {},
              Connectivity connectivity = Connectivity::Four);

    // The smallest graph whose nodes cover every point given, all of them walkable and the rest
    // blocked: a builder hands over the positions of the road tiles and gets the road graph.
    static GridGraph covering(const std::vector<Vector2>& walkablePoints, float nodeSize,
                              Connectivity connectivity = Connectivity::Four);

    int width() const { return width_; }
    int height() const { return height_; }
    int nodeCount() const { return width_ * height_; }
    float nodeSize() const { return nodeSize_; }
    Vector2 origin() const { return origin_; }
    Connectivity connectivity() const { return connectivity_; }
    void setConnectivity(Connectivity connectivity) { connectivity_ = connectivity; }

    bool contains(GridNode node) const {
        return node.x >= 0 && node.y >= 0 && node.x < width_ && node.y < height_;
    }
    bool isWalkable(GridNode node) const { return contains(node) && walkable_[index(node)] != 0; }
    // Nodes outside the graph are ignored; false then.
    bool setWalkable(GridNode node, bool walkable);
    // Marks the node under a world point; false when the point lies outside the graph.
    bool setWalkableAt(Vector2 world, bool walkable);

    Vector2 worldPosition(GridNode node) const;
    // The node whose square holds the point, or nothing when it lies outside the graph.
    std::optional<GridNode> nodeAt(Vector2 world) const;
    // The node whose square holds the point, or the nearest edge node when it lies outside.
    GridNode clampedNodeAt(Vector2 world) const;
    // The walkable node whose centre is closest to the point (ties go to the lower row, then the
    // lower column), or nothing when no node is walkable.
    std::optional<GridNode> nearestWalkable(Vector2 world) const;

    // Row-major index of a node inside the graph, and back.
    int index(GridNode node) const { return node.y * width_ + node.x; }
    GridNode node(int index) const { return {index % width_, index / width_}; }

private:
    int width_;
    int height_;
    float nodeSize_;
    Vector2 origin_;
    Connectivity connectivity_;
    std::vector<std::uint8_t> walkable_;
};

} // namespace engine
