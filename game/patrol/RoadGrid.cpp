/*
 * Files road tiles under their rounded grid cell and answers point and circle lookups from those
 * cells. add and remove keep cells_ and count_ in step, and both lookups turn coordinates into the
 * same keys. tilesTouching narrows the search by cell range, then by a cheap bound, and measures
 * the exact distance only for what is left. Positions are read once, on joining, so a tile moved
 * later is still found under its old cell.
 */
#include "game/patrol/RoadGrid.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/patrol/Road.hpp"
#include "game/patrol/RoadSide.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

RoadGrid& RoadGrid::of(engine::Engine& engine) {
    if (auto* grid = engine.system<RoadGrid>())
        return *grid;
    return engine.addSystem<RoadGrid>();
}

int RoadGrid::cellOf(float coordinate) {
    // Cells are centred on multiples of the spacing: 3.1 / 2 = 1.55 gives cell 2. Halves round
    // away from zero, so 1.0 gives 1 and -1.0 gives -1.
    return static_cast<int>(std::lround(coordinate / RoadSide::tileSpacing));
}

RoadGrid::CellKey RoadGrid::keyOf(int column, int row) {
    // Going through 32 unsigned bits first keeps a negative row from spreading its sign over the
    // column's half of the key.
    return static_cast<CellKey>(static_cast<std::uint32_t>(column)) << 32 | static_cast<std::uint32_t>(row);
}

void RoadGrid::add(Road& road) {
    const engine::Vector3 at = road.transform().position();
    if (!std::isfinite(at.x) || !std::isfinite(at.y))
        return;
    auto& cell = cells_[keyOf(cellOf(at.x), cellOf(at.y))];
    if (std::any_of(cell.begin(), cell.end(), [&](const Tile& t) { return t.road == &road; }))
        return;
    // The collider is looked up once and may be null; such a tile is still found by tileAt but
    // skipped by tilesTouching.
    cell.push_back({&road, road.gameObject().getComponent<engine::Collider2D>()});
    ++count_;
}

void RoadGrid::remove(Road& road) {
    // Searches every cell rather than the tile's present one, so removal works even if the tile
    // has moved. An emptied cell stays in the map, which is why tileAt also checks for empty.
    for (auto& [key, cell] : cells_)
        if (std::erase_if(cell, [&](const Tile& t) { return t.road == &road; }) > 0) {
            --count_;
            return;
        }
}

Road* RoadGrid::tileAt(engine::Vector2 point) const {
    auto it = cells_.find(keyOf(cellOf(point.x), cellOf(point.y)));
    return it == cells_.end() || it->second.empty() ? nullptr : it->second.front().road;
}

// The exact gap (Collider2D::distanceFrom) is a small solver's answer; most looks are nowhere near
// a trigger, and the bounds of the trigger's shape tell so at once. The margin is far wider than
// any rounding of the exact answer, so nothing it turns away could have been within reach.
bool RoadGrid::clearlyOutOfReach(engine::Vector2 centre, float radius, const engine::Collider2D& trigger) {
    constexpr float margin = 1e-3f;
    const engine::Transform& t = trigger.transform();
    const engine::Shape2D shape = trigger.shape(t.lossyScale());
    // The half diagonal of a square on the longer side covers the box at any rotation; the offset
    // below likewise enters as a length, so the turn of the tile needn't be known.
    const float bound = shape.kind == engine::Shape2D::Kind::Circle
                            ? shape.radius
                            : std::max(shape.halfSize.x, shape.halfSize.y) * std::numbers::sqrt2_v<float>;
    const float offset = std::sqrt(shape.centre.x * shape.centre.x + shape.centre.y * shape.centre.y);
    const engine::Vector2 d = centre - t.position().xy();
    const float reach = radius + bound + offset + margin;
    return d.x * d.x + d.y * d.y > reach * reach;
}

const std::vector<RoadGrid::Touch>& RoadGrid::tilesTouching(engine::Vector2 centre, float radius) {
    found_.clear();
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(radius) || radius < 0)
        return found_;
    // A trigger inside cell k lies within half a spacing of the cell's centre.
    const float half = RoadSide::tileSpacing / 2;
    auto first = [&](float c) {
        return static_cast<int>(std::ceil((c - radius - half) / RoadSide::tileSpacing));
    };
    auto last = [&](float c) {
        return static_cast<int>(std::floor((c + radius + half) / RoadSide::tileSpacing));
    };
    // With x = 3 and radius 0.5, first is ceil(0.75) = 1 and last is floor(2.25) = 2, the columns
    // centred at 2 and 4.
    for (int column = first(centre.x); column <= last(centre.x); ++column)
        for (int row = first(centre.y); row <= last(centre.y); ++row) {
            auto it = cells_.find(keyOf(column, row));
            if (it == cells_.end())
                continue;
            for (const Tile& tile : it->second) {
                // Checked at each query, so switching a trigger off or on takes effect without the
                // tile rejoining.
                if (!tile.trigger || !tile.trigger->isActiveAndEnabled())
                    continue;
                if (clearlyOutOfReach(centre, radius, *tile.trigger))
                    continue;
                const float distance = tile.trigger->distanceFrom(centre);
                if (distance <= radius)
                    found_.push_back({tile.road, tile.trigger, distance});
            }
        }
    std::sort(found_.begin(), found_.end(), [](const Touch& a, const Touch& b) {
        if (a.distance != b.distance)
            return a.distance < b.distance;
        return a.trigger->order() < b.trigger->order();
    });
    return found_;
}

} // namespace game
