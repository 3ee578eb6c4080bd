#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/LoopType.hpp"
#include "engine/tween/TweenProperty.hpp"

#include <functional>

namespace engine {

class Engine;
class Log;

// One running move: what it moves, how, and how far it has got. Owned by the TweenSystem and
// shared with the Tween handles that control it; a handle to a finished move finds it dead.
class TweenState {
public:
    TweenState(Transform& target, TweenProperty property, Vector3 to, float duration);

    // Advances by `dt` seconds of the tween's clock and writes the value; runs the completion
    // callback when the last cycle ends. Ends quietly when the target object is gone.
    void advance(float dt, Log& log);
    // Jumps to the end (of the whole tween, or for an endless one of the running cycle) and ends.
    void complete(bool withCallbacks, Log& log);
    void kill() { alive_ = false; }

    bool alive() const { return alive_ && target_; }
    bool targets(const Transform& transform) const { return target_ && transform_ == &transform; }
    bool unscaled() const { return unscaled_; }
    TweenProperty property() const { return property_; }
    Engine& targetEngine() const { return target_->engine(); } // only while alive()
    double elapsed() const { return elapsed_; }

    // Settings, read when the tween runs; meant to be set right after creation.
    Ease ease = Ease::Linear;
    float delay = 0;
    int loops = 1; // cycles in all; -1 plays forever
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete;
    void setFrom(Vector3 from);
    void setUnscaled(bool unscaled) { unscaled_ = unscaled; }

private:
    bool endless() const { return loops < 0; }
    int cycleCount() const { return loops == 0 ? 1 : loops; }
    Vector3 valueAt(double elapsed) const;
    Vector3 endOfCycle(long long cycle) const;
    Vector3 read() const;
    void write(Vector3 value) const;
    void begin();
    void finish(bool withCallbacks, Log& log);

    Handle<GameObject> target_;
    Transform* transform_;
    TweenProperty property_;
    Vector3 from_{}, to_;
    float duration_;
    bool fromSet_ = false;
    bool started_ = false;
    bool unscaled_ = false;
    bool alive_ = true;
    float delayLeft_ = 0;
    bool delayTaken_ = false;
    double elapsed_ = 0; // seconds played since the delay ended
};

} // namespace engine
