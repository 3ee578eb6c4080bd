#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vector2.hpp"

namespace engine {

// A point that follows a target but keeps within a rectangle of the ground: what the camera
// follows instead of the car, so that the view stays on the town near its edges rather than
// showing the night beyond them. Along an axis where the rectangle is empty (min above max, the
// town narrower than the view) the point keeps to the middle of the two.
class BoundedFollow : public engine::Script {
public:
    engine::Handle<engine::GameObject> target;
    engine::Vector2 min, max;

    // Built after the target's movers, so it sees where they put the target this frame.
    void update() override;

private:
    static float keep(float value, float low, float high);
};

} // namespace engine
