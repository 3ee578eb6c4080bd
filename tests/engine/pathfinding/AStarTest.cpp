/*
 * Checks grid path search and the conversions between world positions and grid nodes. Graphs are
 * drawn as text or filled by a formula, then searched between world positions. A found path is
 * checked in two ways: one helper walks it step by step to see that each move is legal, and the
 * tests pin its end nodes, length and status. Both are needed, since a legal path may still be a
 * detour and a short one may run through a wall.
 */
#include "engine/pathfinding/AStar.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::AStar;
using engine::GridGraph;
using engine::GridNode;
using engine::PathStatus;
using engine::Vector2;

constexpr float tile = 2; // road tiles are two world units apart

// A graph drawn as text, top row first: '.' is road, '#' is blocked.
GridGraph drawn(const std::vector<std::string>& rows,
                GridGraph::Connectivity connectivity = GridGraph::Connectivity::Four) {
    const int height = static_cast<int>(rows.size());
    // The width comes from the first row, so there must be at least one row, and the rows must be
    // equally long for each node to be set from the drawing.
    GridGraph graph(static_cast<int>(rows.front().size()), height, tile, {}, connectivity);
    // Text runs downwards and grid y upwards, so row 0 lands on y = height - 1. In a drawing of
    // two rows the first row is y = 1.
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < static_cast<int>(rows[row].size()); ++x)
            graph.setWalkable({x, height - 1 - row}, rows[row][x] == '.');
    return graph;
}

// World position of a node's centre in a graph whose origin is zero: at(4, 1) is (8, 2).
Vector2 at(int x, int y) {
    return {x * tile, y * tile};
}

// Every step of a path goes to a neighbour the graph allows, through walkable nodes only.
void expectConnected(const GridGraph& graph, const engine::Path& path) {
    // An empty path passes without a single check, so callers test the status or the nodes
    // themselves.
    for (std::size_t i = 0; i < path.nodes.size(); ++i) {
        const GridNode n = path.nodes[i];
        EXPECT_TRUE(graph.isWalkable(n)) << "node " << n.x << "," << n.y;
        EXPECT_EQ(path.waypoints[i], graph.worldPosition(n));
        if (i == 0)
            continue;
        const GridNode p = path.nodes[i - 1];
        const int dx = std::abs(n.x - p.x), dy = std::abs(n.y - p.y);
        if (graph.connectivity() == GridGraph::Connectivity::Four) {
            // A sum of 1 rules out a diagonal step (2) as well as a node listed twice in a row
            // (0).
            EXPECT_EQ(dx + dy, 1);
        } else {
            EXPECT_TRUE(dx <= 1 && dy <= 1 && dx + dy > 0);
            if (dx == 1 && dy == 1) { // no corner cut past a blocked node
                EXPECT_TRUE(graph.isWalkable({n.x, p.y}) && graph.isWalkable({p.x, n.y}));
            }
        }
    }
}

TEST(AStarTest, GoesAroundABlockedTile) {
    struct Case {
        GridGraph::Connectivity connectivity;
        float length;
    };
    // The path starts beside the wall at (0, 1). Eight-way, the diagonal from (1, 1) to (2, 2)
    // would cut the corner of the blocked (2, 1), so it rises at once to (1, 2), goes straight on
    // to (3, 2) and drops to (4, 1): 4 + 5.657 = 9.657 units, against 12 four-way.
    const Case cases[] = {
        {GridGraph::Connectivity::Four, 6 * tile},                           // up, across, down
        {GridGraph::Connectivity::Eight, 2 * tile + 2 * tile * 1.41421356f}, // two diagonals, two straights
    };
    for (const Case& c : cases) {
        const GridGraph graph = drawn({".....", //
                                       "..#..", "....."},
                                      c.connectivity);
        const auto path = engine::findPath(graph, at(0, 1), at(4, 1));
        ASSERT_EQ(path.status, PathStatus::Complete);
        EXPECT_EQ(path.nodes.front(), (GridNode{0, 1}));
        EXPECT_EQ(path.nodes.back(), (GridNode{4, 1}));
        expectConnected(graph, path);
        EXPECT_NEAR(path.length(), c.length, 1e-4f);
    }
}

TEST(AStarTest, UnreachableTargetGivesThePartialPathToTheClosestReachableNode) {
    const GridGraph graph = drawn({"...#.", //
                                   "...#."});
    const auto path = engine::findPath(graph, at(0, 1), at(4, 0));
    EXPECT_EQ(path.status, PathStatus::Partial);
    ASSERT_FALSE(path.nodes.empty());
    // Column 3 is blocked in both rows, so column 4 is out of reach. (2, 0) lies two tiles from
    // the target (4, 0); (2, 1) is a row further off.
    EXPECT_EQ(path.nodes.back(), (GridNode{2, 0}));
    expectConnected(graph, path);

    // An end point on a wall snaps to the nearest road node; of two equally near, the lower index.
    const auto toWall = engine::findPath(graph, at(0, 1), at(3, 0));
    // (2, 0) and (4, 0) are equally near to the wall tile. Snapping to (4, 0) would have given a
    // partial path, as it lies behind the wall.
    EXPECT_EQ(toWall.status, PathStatus::Complete);
    EXPECT_EQ(toWall.nodes.back(), (GridNode{2, 0}));

    const GridGraph walls = drawn({"##", "##"});
    EXPECT_EQ(engine::findPath(walls, at(0, 0), at(1, 1)).status, PathStatus::Failed);
}

TEST(AStarTest, SameQuestionSameShortestPathWhenTheSearcherIsReused) {
    // An open field has many shortest paths; the tie-breaking must pick the same one every time,
    // including after other searches have left their marks in a reused searcher.
    GridGraph graph(12, 12, tile);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            graph.setWalkable({x, y}, (x * 7 + y * 3) % 11 != 0);
    // The formula blocks both corners, giving 0 at (0, 0) and 77 + 33 = 110, a multiple of 11, at
    // (11, 11). They are opened by hand so that the path really starts and ends there.
    graph.setWalkable({0, 0}, true);
    graph.setWalkable({11, 11}, true);

    AStar reused;
    const auto first = reused.findPath(graph, at(0, 0), at(11, 11));
    ASSERT_EQ(first.status, PathStatus::Complete);
    expectConnected(graph, first);
    reused.findPath(graph, at(11, 0), at(0, 11));
    reused.findPath(graph, at(5, 5), at(5, 6));
    const auto again = reused.findPath(graph, at(0, 0), at(11, 11));
    const auto fresh = AStar().findPath(graph, at(0, 0), at(11, 11));
    EXPECT_EQ(again.nodes, first.nodes);
    EXPECT_EQ(fresh.nodes, first.nodes);
    // 22 steps join 23 nodes, because the start is in the list too.
    EXPECT_EQ(first.nodes.size(), 23u) << "a shortest path on a four-way grid has 11 + 11 steps";
}

TEST(GridGraphTest, WorldAndNodeConversions) {
    GridGraph graph(4, 3, tile, {10, 4});
    graph.setWalkable({3, 2}, true);
    EXPECT_EQ(graph.worldPosition({1, 2}), (Vector2{12, 8}));
    // A node reaches half a tile to each side of its position: node 0 sits at x = 10 and covers 9
    // to 11, so 8.9 is off the grid.
    EXPECT_EQ(graph.nodeAt({10.9f, 4}), (GridNode{0, 0}));
    EXPECT_EQ(graph.nodeAt({11.1f, 4}), (GridNode{1, 0}));
    EXPECT_FALSE(graph.nodeAt({8.9f, 4}));
    // These values are far outside the range of int, so they have to be clamped before they are
    // converted.
    EXPECT_EQ(graph.clampedNodeAt({-1e30f, 1e30f}), (GridNode{0, 2}));
    EXPECT_EQ(graph.nearestWalkable({-50, -50}), (GridNode{3, 2}));
    EXPECT_FALSE(graph.setWalkableAt({100, 100}, true));

    // The grid spans the bounding box of the positions, (4, 6) to (8, 10), which is 4 / 2 + 1 = 3
    // nodes each way. Only listed positions are road: (8, 10) is node (2, 2), while (8, 6), node
    // (2, 0), is not listed.
    const auto roads = GridGraph::covering({{4, 6}, {6, 6}, {8, 10}}, tile);
    EXPECT_EQ(roads.width(), 3);
    EXPECT_EQ(roads.height(), 3);
    EXPECT_EQ(roads.origin(), (Vector2{4, 6}));
    EXPECT_TRUE(roads.isWalkable({2, 2}));
    EXPECT_FALSE(roads.isWalkable({2, 0}));
}

} // namespace
