#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Sprite.hpp"

#include <memory>
#include <vector>

namespace game {

class Road;

// Dresses the road tiles below its object: each tile gets the picture of the sides it joins, and
// the straight tiles (the only ones a barrier fits) can be highlighted while the player places
// checkpoints. Straight tiles also get a tiny trigger, so that movers register them only at their
// centre and drive straight through.
class RoadGraphics : public engine::Script {
public:
    inline static const char* unlistedRoadError = "This type of road is not listed";

    // --- Set by the scene -----------------------------------------------------------------
    std::shared_ptr<engine::Material> standardMaterial;
    std::shared_ptr<engine::Material> HighlightMaterial;
    // The fifteen tile pictures, named after the sides they join.
    engine::Sprite up, down, left, right;
    engine::Sprite updown, upleft, upright, downleft, downright, leftright;
    engine::Sprite updownleft, updownright, upleftright, downleftright;
    engine::Sprite updownleftright;
    float scalingColliderFactor = 0.25f;

    // --- Filled at start --------------------------------------------------------------------
    std::vector<engine::Handle<Road>> roads;

    void start() override;

    // Straight tiles highlighted, all others plain.
    void HighlightSelectableRoads();
    // Every tile plain.
    void StopHighlightingSelectableRoads();

    // The picture for a tile joining these sides; null for a tile that joins none.
    const engine::Sprite* pictureFor(bool joinsUp, bool joinsDown, bool joinsLeft, bool joinsRight) const;

private:
    void dress(Road& road);
    void shrinkTrigger(Road& road) const;
    void setMaterial(Road& road, const std::shared_ptr<engine::Material>& material);
};

} // namespace game
