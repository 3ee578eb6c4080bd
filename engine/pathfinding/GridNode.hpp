#pragma once

namespace engine {

// A cell of a grid graph, by column and row; (0, 0) is the cell at the graph's origin.
struct GridNode {
    int x = 0, y = 0;

    constexpr bool operator==(const GridNode&) const = default;
};

} // namespace engine
