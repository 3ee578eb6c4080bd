/*
 * Fills the empty cells around the road tiles with box colliders and puts blocks on them.
 * makeBoundaries adds the boxes to the maker's own object, and MakeCubes reads their offsets back
 * as positions, so it needs the boxes in place first. The blocks become children of the maker,
 * which is where ResizeCubes finds them.
 */
#include "game/patrol/RoadBoundaryMaker.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "game/patrol/PatrolTags.hpp"
#include "game/patrol/RoadSide.hpp"

#include <algorithm>
#include <array>

namespace game {

void RoadBoundaryMaker::makeBoundaries() {
    left = RoadSide::neighbourOffset(RoadSide::left);
    right = RoadSide::neighbourOffset(RoadSide::right);
    up = RoadSide::neighbourOffset(RoadSide::up);
    down = RoadSide::neighbourOffset(RoadSide::down);
    if (!roads)
        return;
    const std::array<engine::Vector3, 4> sides{left, right, up, down};
    for (engine::Transform* tile : roads->transform().children()) {
        for (const engine::Vector3& side : sides) {
            // A tile at (4, 2) probes (2, 2), (6, 2), (4, 4) and (4, 0).
            const engine::Vector3 cell = tile->position() + side;
            if (cellTaken(cell))
                continue;
            auto& box = gameObject().addComponent<engine::BoxCollider2D>();
            box.setOffset(cell.xy());
            box.setSize({boxColliderSize, boxColliderSize});
        }
    }
}

// With cells 2 apart, a 1.9 wide box in the next cell begins 1.05 from the probe point, beyond the
// 0.9 radius, so only what reaches into this cell counts.
bool RoadBoundaryMaker::cellTaken(engine::Vector3 point) {
    for (engine::Collider2D* found :
         engine::Physics2D::of(engine()).overlapCircleAll(point.xy(), probeRadius)) {
        const engine::GameObject& object = found->gameObject();
        if (object.compareTag(tags::road) || object.compareTag(tags::wall))
            return true;
    }
    return false;
}

void RoadBoundaryMaker::removeBoxColliders() {
    const auto boxes = gameObject().getComponents<engine::BoxCollider2D>();
    // Boxes past the first 100 stay after one call.
    const std::size_t count = std::min<std::size_t>(boxes.size(), commandLimit);
    for (std::size_t i = 0; i < count; ++i)
        engine().destroy(*boxes[i]);
}

void RoadBoundaryMaker::MakeCubes() {
    if (!cubeTextTemplate)
        return;
    const auto boxes = gameObject().getComponents<engine::BoxCollider2D>();
    const std::size_t count = std::min<std::size_t>(boxes.size(), commandLimit);
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Vector2 at = boxes[i]->offset();
        engine::GameObject& cube = engine().instantiate(cubeTextTemplate, {at.x, at.y, 0}, &transform());
        cube.transform().setEulerAngles({});
        setZScale(cube.transform(), 1.5f, 3.0f);
    }
}

void RoadBoundaryMaker::ResizeCubes() {
    const auto& children = transform().children();
    const std::size_t count = std::min<std::size_t>(children.size(), commandLimit);
    // Takes every child in order, whether or not MakeCubes put it there. The depth is drawn
    // afresh, not multiplied, so repeated runs don't build up.
    for (std::size_t i = 0; i < count; ++i)
        setZScale(*children[i], 1.0f, 2.0f);
}

void RoadBoundaryMaker::setZScale(engine::Transform& t, float min, float max) {
    engine::Vector3 scale = t.localScale();
    scale.z = random().range(min, max);
    t.setLocalScale(scale);
}

} // namespace game
