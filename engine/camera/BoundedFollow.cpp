/*
 * Moves its object to the target's position each update, limiting x and y but passing z through.
 */
#include "engine/camera/BoundedFollow.hpp"

#include <algorithm>

namespace engine {

float BoundedFollow::keep(float value, float low, float high) {
    // std::clamp requires low <= high; bounds 6 and 2 give 4 instead.
    return low <= high ? std::clamp(value, low, high) : (low + high) / 2;
}

void BoundedFollow::update() {
    if (!target)
        return;
    const engine::Vector3 at = target->transform().position();
    transform().setPosition({keep(at.x, min.x, max.x), keep(at.y, min.y, max.y), at.z});
}

} // namespace engine
