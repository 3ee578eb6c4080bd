#include "engine/pathfinding/AStar.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

constexpr std::int32_t straightCost = 10;
constexpr std::int32_t diagonalCost = 14;

struct Step {
    int dx, dy;
};
constexpr Step straightSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr Step diagonalSteps[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// Manhattan distance on four-way grids, octile distance on eight-way ones: never more than the
// true cost, and consistent, so the first time a node is closed its cost is final.
std::int32_t estimate(GridNode a, GridNode b, GridGraph::Connectivity connectivity) {
    const int dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
    if (connectivity == GridGraph::Connectivity::Four)
        return straightCost * (dx + dy);
    return straightCost * std::max(dx, dy) + (diagonalCost - straightCost) * std::min(dx, dy);
}

} // namespace

// Heap order: lowest total first; among equals the node nearer the goal, then the lower index.
bool AStar::laterThan(const OpenEntry& a, const OpenEntry& b) {
    if (a.total != b.total)
        return a.total > b.total;
    if (a.estimate != b.estimate)
        return a.estimate > b.estimate;
    return a.node > b.node;
}

void AStar::prepare(int nodeCount) {
    if (records_.size() < static_cast<std::size_t>(nodeCount))
        records_.resize(static_cast<std::size_t>(nodeCount));
    if (++search_ == 0) { // the counter wrapped around: old marks could pass for new ones
        for (Record& record : records_)
            record.search = 0;
        search_ = 1;
    }
    expanded_ = 0;
}

Path AStar::findPath(const GridGraph& graph, Vector2 from, Vector2 to) {
    const auto start = graph.nearestWalkable(from);
    const auto goal = graph.nearestWalkable(to);
    if (!start || !goal)
        return {};
    return findPath(graph, *start, *goal);
}

Path AStar::findPath(const GridGraph& graph, GridNode start, GridNode goal) {
    if (!graph.isWalkable(start) || !graph.isWalkable(goal))
        return {};
    prepare(graph.nodeCount());
    const auto connectivity = graph.connectivity();

    std::vector<OpenEntry>& open = open_;
    open.clear();
    // Through a lambda rather than a function pointer, so the heap's comparisons are inlined.
    const auto later = [](const OpenEntry& a, const OpenEntry& b) { return laterThan(a, b); };
    auto touch = [&](int node, std::int32_t cost, std::int32_t parent) {
        records_[node] = {search_, cost, parent, false};
        const std::int32_t h = estimate(graph.node(node), goal, connectivity);
        open.push_back({cost + h, h, node});
        std::push_heap(open.begin(), open.end(), later);
    };

    const int startIndex = graph.index(start), goalIndex = graph.index(goal);
    touch(startIndex, 0, -1);
    // When the goal is cut off, the path goes to the reached node closest to it instead.
    int closest = startIndex;
    std::int32_t closestEstimate = std::numeric_limits<std::int32_t>::max();

    auto relax = [&](int from, GridNode to, std::int32_t stepCost) {
        if (!graph.isWalkable(to))
            return;
        const int node = graph.index(to);
        const std::int32_t cost = records_[from].cost + stepCost;
        if (!visited(node))
            touch(node, cost, from);
        else if (!records_[node].closed && cost < records_[node].cost)
            touch(node, cost, from);
    };

    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), later);
        const OpenEntry entry = open.back();
        open.pop_back();
        Record& record = records_[entry.node];
        if (record.closed)
            continue; // an outdated entry for a node already settled more cheaply
        record.closed = true;
        ++expanded_;
        if (entry.estimate < closestEstimate ||
            (entry.estimate == closestEstimate && record.cost < records_[closest].cost)) {
            closest = entry.node;
            closestEstimate = entry.estimate;
        }
        if (entry.node == goalIndex)
            break;

        const GridNode here = graph.node(entry.node);
        for (Step s : straightSteps)
            relax(entry.node, {here.x + s.dx, here.y + s.dy}, straightCost);
        if (connectivity == GridGraph::Connectivity::Eight)
            for (Step s : diagonalSteps)
                // Both side neighbours must be open, or the path would clip a blocked corner.
                if (graph.isWalkable({here.x + s.dx, here.y}) && graph.isWalkable({here.x, here.y + s.dy}))
                    relax(entry.node, {here.x + s.dx, here.y + s.dy}, diagonalCost);
    }

    Path path;
    const bool reached = visited(goalIndex) && records_[goalIndex].closed;
    path.status = reached ? PathStatus::Complete : PathStatus::Partial;
    for (int node = reached ? goalIndex : closest; node != -1; node = records_[node].parent)
        path.nodes.push_back(graph.node(node));
    std::reverse(path.nodes.begin(), path.nodes.end());
    path.waypoints.reserve(path.nodes.size());
    for (GridNode node : path.nodes)
        path.waypoints.push_back(graph.worldPosition(node));
    return path;
}

Path findPath(const GridGraph& graph, Vector2 from, Vector2 to) {
    return AStar().findPath(graph, from, to);
}

} // namespace engine
