/*
 * Gives each road tile its sprite at start and swaps materials to mark the straight ones. start
 * collects the tiles below this object into roads, dresses them and leaves them plain; both
 * highlight methods then walk that list, so tiles added later are not covered. Highlighting reads
 * isSraightRoad, which Road::awake must have set by then.
 */
#include "game/patrol/RoadGraphics.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/patrol/Road.hpp"

#include <array>

namespace game {

namespace {

// Indexed by up·8 + down·4 + left·2 + right.
using Picture = engine::Sprite RoadGraphics::*;
// The order must match the weights in pictureFor: up and down give 8 + 4 = 12, the entry for
// updown. Entry 0 is null because a tile with no sides has no picture.
constexpr std::array<Picture, 16> pictures{
    nullptr,
    &RoadGraphics::right,
    &RoadGraphics::left,
    &RoadGraphics::leftright,
    &RoadGraphics::down,
    &RoadGraphics::downright,
    &RoadGraphics::downleft,
    &RoadGraphics::downleftright,
    &RoadGraphics::up,
    &RoadGraphics::upright,
    &RoadGraphics::upleft,
    &RoadGraphics::upleftright,
    &RoadGraphics::updown,
    &RoadGraphics::updownright,
    &RoadGraphics::updownleft,
    &RoadGraphics::updownleftright,
};

} // namespace

const engine::Sprite* RoadGraphics::pictureFor(bool joinsUp, bool joinsDown, bool joinsLeft,
                                               bool joinsRight) const {
    const std::size_t index =
        (joinsUp ? 8u : 0u) + (joinsDown ? 4u : 0u) + (joinsLeft ? 2u : 0u) + (joinsRight ? 1u : 0u);
    const Picture picture = pictures[index];
    // Points into this object's own sprite member, so it must not outlive this object.
    return picture ? &(this->*picture) : nullptr;
}

void RoadGraphics::start() {
    roads.clear();
    for (Road* road : gameObject().getComponentsInChildren<Road>())
        roads.emplace_back(road);
    for (const auto& road : roads)
        dress(*road);
    StopHighlightingSelectableRoads();
}

void RoadGraphics::dress(Road& road) {
    const engine::Sprite* picture = pictureFor(road.up, road.down, road.left, road.right);
    if (!picture) {
        log().error(unlistedRoadError);
        return;
    }
    if (auto* renderer = road.gameObject().getComponent<engine::SpriteRenderer>())
        renderer->sprite = *picture;
    // Read from the side flags directly, so the result doesn't depend on DeriveFlags having run.
    if (road.isHorizontalStraight() || road.isVerticalStraight())
        shrinkTrigger(road);
}

void RoadGraphics::shrinkTrigger(Road& road) const {
    // In the tile's local units: the collider scales with the tile.
    const float side = scalingColliderFactor * 0.01f;
    if (auto* trigger = road.gameObject().getComponent<engine::BoxCollider2D>())
        trigger->setSize({side, side});
}

// A locked straight tile is highlighted too, since locking doesn't change isSraightRoad. Handles
// whose tile is gone are skipped.
void RoadGraphics::HighlightSelectableRoads() {
    for (const auto& road : roads)
        if (road)
            setMaterial(*road, road->isSraightRoad ? HighlightMaterial : standardMaterial);
}

void RoadGraphics::StopHighlightingSelectableRoads() {
    for (const auto& road : roads)
        if (road)
            setMaterial(*road, standardMaterial);
}

void RoadGraphics::setMaterial(Road& road, const std::shared_ptr<engine::Material>& material) {
    if (auto* renderer = road.gameObject().getComponent<engine::SpriteRenderer>())
        renderer->sharedMaterial = material;
}

} // namespace game
