/*
 * Keeps the list of changed transforms, with each one's listed_ flag standing in for a search.
 */
#include "engine/core/TransformChanges.hpp"

#include "engine/core/GameObject.hpp"

#include <algorithm>

namespace engine {

void TransformChanges::note(Transform& transform) {
    transform.listed_ = true;
    changed_.push_back(&transform);
}

void TransformChanges::clear() {
    // Flags must be reset while the list still names them; a stale one would keep later changes
    // out.
    unlist(changed_);
    changed_.clear();
}

void TransformChanges::dropDead() {
    std::erase_if(changed_, [](const Transform* transform) { return !alive(*transform); });
}

void TransformChanges::unlist(const std::vector<Transform*>& transforms) {
    for (Transform* transform : transforms)
        transform->listed_ = false;
}

bool TransformChanges::alive(const Transform& transform) {
    return transform.gameObject().alive();
}

} // namespace engine
