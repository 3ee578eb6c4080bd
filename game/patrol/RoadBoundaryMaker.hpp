#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Prefab.hpp"
#include "engine/math/Vector3.hpp"

namespace game {

// Walls the road grid off: the authoring commands put a wall box on every cell beside a road that
// holds neither a road nor a wall, and tip blocks on those boxes. The scene builder runs them while
// it builds a level; play never does. The maker's object stands at the world origin, unscaled and
// unturned, so collider offsets and world positions coincide.
class RoadBoundaryMaker : public engine::Script {
public:
    // The commands stop after this many colliders or children.
    static constexpr int commandLimit = 100;
    // How near a "Road" or "Wall" collider must come to a probe point to leave that cell open.
    static constexpr float probeRadius = 0.9f;

    // --- Set by the scene -----------------------------------------------------------------
    engine::Handle<engine::GameObject> roads; // its direct children are the road tiles
    engine::Prefab cubeTextTemplate;          // the tip block put on each wall box
    float boxColliderSize = 1.9f;
    engine::Vector3 left, right, up, down; // probe offsets, set by makeBoundaries

    // "Make Road Boundaries"
    void makeBoundaries();
    // "Remove all box colliders"
    void removeBoxColliders();
    // "Make Cubes"
    void MakeCubes();
    // "Resize Cubes"
    void ResizeCubes();

private:
    bool cellTaken(engine::Vector3 point);
    void setZScale(engine::Transform& t, float min, float max);
};

} // namespace game
