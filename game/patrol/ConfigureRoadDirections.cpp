/*
 * Four probes, one per side, look for road colliders around the tile and write the answers into
 * its Road. The neighbours must already be in place, as a side without one reads as closed.
 */
#include "game/patrol/ConfigureRoadDirections.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "game/patrol/PatrolTags.hpp"
#include "game/patrol/Road.hpp"
#include "game/patrol/RoadSide.hpp"

namespace game {

void ConfigureRoadDirections::Calculate() {
    Road* road = gameObject().getComponent<Road>();
    if (!road)
        return;
    road->left = road->right = road->up = road->down = false;
    road->left = roadAt(RoadSide::neighbourOffset(RoadSide::left));
    road->right = roadAt(RoadSide::neighbourOffset(RoadSide::right));
    road->down = roadAt(RoadSide::neighbourOffset(RoadSide::down));
    road->up = roadAt(RoadSide::neighbourOffset(RoadSide::up));
    // Comes after all four sides are set, so the flags follow the new layout.
    road->DeriveFlags();
}

bool ConfigureRoadDirections::roadAt(engine::Vector3 probeOffset) {
    offset = probeOffset;
    const engine::Vector2 probe = (transform().position() + offset).xy();
    // One tagged collider is enough; other colliders at the point don't matter.
    for (engine::Collider2D* found : engine::Physics2D::of(engine()).overlapCircleAll(probe, probeRadius))
        if (found->gameObject().compareTag(tags::road))
            return true;
    return false;
}

} // namespace game
