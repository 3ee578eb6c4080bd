#include "engine/pathfinding/AStar.hpp"
#include "engine/pathfinding/GridGraph.hpp"

#include <benchmark/benchmark.h>
#include <random>
#include <utility>
#include <vector>

namespace {

using engine::GridGraph;
using engine::GridNode;

constexpr int side = 100;
constexpr float tile = 2; // road tiles are two world units apart

// A maze of roads on a 100 x 100 grid: junction cells on even coordinates joined by a random
// spanning tree (so the corners are linked by one winding road), with one in ten of the remaining
// walls knocked out so that the roads also form loops, as a town's do. Seeded: the same maze on
// every run.
GridGraph mazeRoads() {
    GridGraph graph(side, side, tile);
    const int cells = side / 2; // junctions at 0, 2, ..., 98
    std::mt19937 random(20200501);
    std::vector<char> seen(static_cast<std::size_t>(cells * cells), 0);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    seen[0] = 1;
    graph.setWalkable({0, 0}, true);
    const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        std::vector<int> open;
        for (int d = 0; d < 4; ++d) {
            const int nx = x + dx[d], ny = y + dy[d];
            if (nx >= 0 && ny >= 0 && nx < cells && ny < cells && !seen[ny * cells + nx])
                open.push_back(d);
        }
        if (open.empty()) {
            stack.pop_back();
            continue;
        }
        const int d = open[random() % open.size()];
        const int nx = x + dx[d], ny = y + dy[d];
        seen[ny * cells + nx] = 1;
        graph.setWalkable({2 * x + dx[d], 2 * y + dy[d]}, true);
        graph.setWalkable({2 * nx, 2 * ny}, true);
        stack.push_back({nx, ny});
    }
    for (int y = 0; y < 2 * cells - 1; ++y)
        for (int x = (y + 1) % 2; x < 2 * cells - 1; x += 2) // the wall cells between two junctions
            if (random() % 10 == 0)
                graph.setWalkable({x, y}, true);
    return graph;
}

// Roads on every other row and column: a grid town, where many routes tie for shortest.
GridGraph blockRoads() {
    GridGraph graph(side, side, tile);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            graph.setWalkable({x, y}, x % 2 == 0 || y % 2 == 0);
    return graph;
}

void cornerToCorner(benchmark::State& state, const GridGraph& graph) {
    engine::AStar search; // reused, as the path system does
    const auto from = graph.worldPosition({0, 0});
    const auto to = graph.worldPosition({side - 2, side - 2});
    std::size_t nodes = 0;
    for (auto _ : state) {
        auto path = search.findPath(graph, from, to);
        nodes = path.nodes.size();
        benchmark::DoNotOptimize(path);
    }
    state.counters["pathNodes"] = static_cast<double>(nodes);
    state.counters["expanded"] = search.lastExpandedCount();
}

void BM_AStarMaze100(benchmark::State& state) {
    static const GridGraph graph = mazeRoads();
    cornerToCorner(state, graph);
}
BENCHMARK(BM_AStarMaze100)->Unit(benchmark::kMicrosecond);

void BM_AStarBlocks100(benchmark::State& state) {
    static const GridGraph graph = blockRoads();
    cornerToCorner(state, graph);
}
BENCHMARK(BM_AStarBlocks100)->Unit(benchmark::kMicrosecond);

} // namespace
