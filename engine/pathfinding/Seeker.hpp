#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/pathfinding/Path.hpp"

#include <functional>

namespace engine {

// Asks the scene's path system for paths on behalf of its object. It handles one request at a
// time: a new request drops the one still waiting, whose callback then never runs. Answers come
// at the path system's turn of a later frame (see PathSystem), never inside startPath itself,
// so a callback may safely start the next request.
class Seeker : public Component {
public:
    using Callback = std::function<void(const Path&)>;

    // Plans from one world point to another (z is ignored). The answer goes to `onComplete`, or,
    // when none is given, to `pathCallback`.
    void startPath(Vector3 from, Vector3 to, Callback onComplete = {});
    void cancelCurrentPathRequest();
    // True when no request is waiting.
    bool isDone() const { return pending_ == 0; }
    // The last path answered, whoever asked for it.
    const Path& lastPath() const { return lastPath_; }

    // Receives the answers to requests made without a callback. A PathMover on the same object
    // listens here, so a path asked for by another script is the one the mover drives.
    Callback pathCallback;

    void onDisable() override { cancelCurrentPathRequest(); }

private:
    friend class PathSystem;
    void complete(unsigned long long request, const Path& path);

    unsigned long long pending_ = 0; // id of the waiting request, 0 for none
    unsigned long long lastRequest_ = 0;
    Callback pendingCallback_;
    Path lastPath_;
};

} // namespace engine
