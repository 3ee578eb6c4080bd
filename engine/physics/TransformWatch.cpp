/*
 * Snapshots a transform's parent chain for compare() to check against later.
 */
#include "engine/physics/TransformWatch.hpp"

namespace engine {

void TransformWatch::record(const Transform& transform) {
    // Old near_ entries may linger beyond the new depth_; compare() stops before reading them.
    far_.clear();
    depth_ = 0;
    for (const Transform* t = &transform; t; t = t->parent(), ++depth_) {
        const Link link{t, t->localPosition(), t->localEulerAngles(), t->localScale()};
        if (depth_ < near_.size())
            near_[depth_] = link;
        else
            far_.push_back(link);
    }
}

} // namespace engine
