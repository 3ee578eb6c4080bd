#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/pathfinding/GridGraph.hpp"
#include "engine/pathfinding/Path.hpp"

#include <cstdint>
#include <vector>

namespace engine {

// A* search over a grid graph. One instance keeps its working memory between searches, so a
// path system that plans every frame allocates little beyond the paths it returns.
//
// The ends snap to the nearest walkable nodes. An end that cannot be reached from the start
// gives a Partial path to the reached node nearest it. Costs are whole numbers (10 per straight
// step, 14 per diagonal) and ties in the open list go to the node nearer the goal, then to the
// lower node index: the same question always gets the same path.
class AStar {
public:
    Path findPath(const GridGraph& graph, Vector2 from, Vector2 to);
    Path findPath(const GridGraph& graph, GridNode start, GridNode goal);

    // Nodes taken off the open list by the last search: a measure of its work.
    int lastExpandedCount() const { return expanded_; }

private:
    struct OpenEntry {
        std::int32_t total;    // cost so far plus estimate
        std::int32_t estimate; // estimate to the goal
        std::int32_t node;
    };
    static bool laterThan(const OpenEntry& a, const OpenEntry& b);

    // What a search knows of one node, kept together so that a visit touches one cache line.
    struct Record {
        std::uint32_t search = 0; // the search that last touched the node; saves clearing
        std::int32_t cost = 0;    // from the start
        std::int32_t parent = -1;
        bool closed = false;
    };

    void prepare(int nodeCount);
    bool visited(int node) const { return records_[node].search == search_; }

    std::vector<Record> records_;
    std::vector<OpenEntry> open_; // a binary heap ordered by laterThan
    std::uint32_t search_ = 0;
    int expanded_ = 0;
};

// One search with a fresh searcher, for callers that plan rarely.
Path findPath(const GridGraph& graph, Vector2 from, Vector2 to);

} // namespace engine
