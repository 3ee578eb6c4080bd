/*
 * Plays one tween: advance() first uses up the delay, then fixes the start value in begin(), adds
 * to the elapsed time and writes the value for that moment to the transform. When the last cycle
 * is over it writes the exact end value and goes through finish(), which complete() shares.
 * Nothing is read from or written to the transform unless alive() holds, since transform_ is a
 * plain pointer and target_ is what tells whether the object still exists.
 */
#include "engine/tween/TweenState.hpp"

#include "engine/core/Log.hpp"

#include <cmath>
#include <exception>

namespace engine {

TweenState::TweenState(Transform& target, TweenProperty property, Vector3 to, float duration)
    : target_(&target.gameObject()), transform_(&target), property_(property), to_(to),
      duration_(duration > 0 ? duration : 0) {}

void TweenState::setFrom(Vector3 from) {
    from_ = from;
    fromSet_ = true;
}

Vector3 TweenState::read() const {
    switch (property_) {
    case TweenProperty::LocalPosition:
        return transform_->localPosition();
    case TweenProperty::LocalScale:
        return transform_->localScale();
    case TweenProperty::LocalEulerAngles:
        return transform_->localEulerAngles();
    }
    return {};
}

void TweenState::write(Vector3 value) const {
    switch (property_) {
    case TweenProperty::LocalPosition:
        transform_->setLocalPosition(value);
        break;
    case TweenProperty::LocalScale:
        transform_->setLocalScale(value);
        break;
    case TweenProperty::LocalEulerAngles:
        transform_->setLocalEulerAngles(value);
        break;
    }
}

// The start value is taken when the move begins, after its delay, so a move queued behind
// another starts from wherever the first one left the object.
void TweenState::begin() {
    // Later calls must not read again: from_ would then follow the moving object, and each step
    // would start from the last one's result.
    if (started_)
        return;
    started_ = true;
    if (!fromSet_)
        from_ = read();
}

// Cycles count from 0. Moving from 0 to 10, Incremental ends cycle 2 at 10 + 10 * 2 = 30, while
// Yoyo ends cycle 1 back at 0.
Vector3 TweenState::endOfCycle(long long cycle) const {
    switch (loopType) {
    case LoopType::Restart:
        return to_;
    case LoopType::Yoyo:
        return cycle % 2 == 0 ? to_ : from_;
    case LoopType::Incremental:
        return to_ + (to_ - from_) * static_cast<float>(cycle);
    }
    return to_;
}

Vector3 TweenState::valueAt(double elapsed) const {
    // Guards the division below; an endless tween of zero duration gets here on each step and
    // holds the end value.
    if (duration_ <= 0)
        return to_;
    const double cycles = elapsed / duration_;
    const long long cycle = static_cast<long long>(std::floor(cycles));
    // With a duration of 2, an elapsed time of 5 gives 2.5 cycles: cycle 2, t = 0.5.
    const float t = static_cast<float>(cycles - static_cast<double>(cycle));
    const Vector3 change = to_ - from_;
    switch (loopType) {
    case LoopType::Restart:
        return from_ + change * engine::ease(ease, t);
    case LoopType::Yoyo: {
        // The way back is the way there played in reverse, curve included.
        const float progress = cycle % 2 == 0 ? t : 1 - t;
        return from_ + change * engine::ease(ease, progress);
    }
    case LoopType::Incremental:
        return from_ + change * (static_cast<float>(cycle) + engine::ease(ease, t));
    }
    return to_;
}

void TweenState::advance(float dt, Log& log) {
    if (!alive())
        return;
    if (!delayTaken_) {
        delayTaken_ = true;
        // Taken at the first step, not in the constructor, because delay is set after creation.
        delayLeft_ = delay;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0)
            return;
        // The part of the step beyond the delay counts as play time: with 0.1 left and a step of
        // 0.3, the move starts 0.2 in.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    begin();
    elapsed_ += dt;
    if (!endless() && elapsed_ >= static_cast<double>(duration_) * cycleCount()) {
        // valueAt() would not do here: at exactly one duration it is already in cycle 1 with t =
        // 0, which for Restart is the start value.
        write(endOfCycle(cycleCount() - 1));
        finish(true, log);
        return;
    }
    write(valueAt(elapsed_));
}

void TweenState::complete(bool withCallbacks, Log& log) {
    if (!alive())
        return;
    // Needed when completing during the delay, as endOfCycle() may use from_.
    begin();
    long long last = cycleCount() - 1;
    if (endless())
        last = duration_ > 0 ? static_cast<long long>(std::floor(elapsed_ / duration_)) : 0;
    write(endOfCycle(last));
    finish(withCallbacks, log);
}

void TweenState::finish(bool withCallbacks, Log& log) {
    // Cleared before the callback runs, so a call to complete() or advance() from inside it
    // returns at once.
    alive_ = false;
    if (!withCallbacks || !onComplete)
        return;
    // The callback may start new tweens or destroy objects; a fault in it must not end the frame.
    auto callback = std::move(onComplete);
    try {
        callback();
    } catch (const std::exception& e) {
        log.error("Exception in a tween's completion callback: {}", e.what());
    } catch (...) {
        log.error("Exception in a tween's completion callback");
    }
}

} // namespace engine
