/*
 * Each request gets a fresh id in startPath, travels through the PathSystem queue with it, and is
 * delivered by complete only while that id is still pending.
 */
#include "engine/pathfinding/Seeker.hpp"

#include "engine/core/Engine.hpp"
#include "engine/pathfinding/PathSystem.hpp"

namespace engine {

void Seeker::startPath(Vector3 from, Vector3 to, Callback onComplete) {
    if (!isActiveAndEnabled()) {
        log().warning("Seeker on \"{}\" is inactive; the path request is ignored", gameObject().name());
        return;
    }
    pending_ = ++lastRequest_;
    pendingCallback_ = std::move(onComplete);
    PathSystem::of(engine()).enqueue(*this, pending_, from.xy(), to.xy());
}

void Seeker::cancelCurrentPathRequest() {
    pending_ = 0;
    pendingCallback_ = nullptr;
}

void Seeker::complete(unsigned long long request, const Path& path) {
    if (request != pending_)
        return;
    pending_ = 0;
    lastPath_ = path;
    // Emptied before the call, so a request started inside the callback keeps its own callback
    // instead of having it cleared afterwards.
    Callback callback = std::move(pendingCallback_);
    pendingCallback_ = nullptr;
    if (callback)
        callback(lastPath_);
    else if (pathCallback)
        pathCallback(lastPath_);
}

} // namespace engine
