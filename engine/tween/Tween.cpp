/*
 * Creates tweens and steers them through light handles. Starting one makes a state that the
 * engine's TweenSystem and the handle both refer to; the setters write straight into that state,
 * and an empty handle skips them.
 */
#include "engine/tween/Tween.hpp"

#include "engine/core/Engine.hpp"
#include "engine/tween/TweenState.hpp"
#include "engine/tween/TweenSystem.hpp"

namespace engine {

// Shared by the three factories, which differ only in the property they animate. The state is
// registered before the handle is returned, so the chained setters change a tween the system
// already has.
Tween Tween::start(Transform& target, TweenProperty property, Vector3 to, float duration) {
    auto state = std::make_shared<TweenState>(target, property, to, duration);
    TweenSystem::of(target.gameObject().engine()).add(state);
    return Tween(std::move(state));
}

Tween Tween::localMove(Transform& target, Vector3 to, float duration) {
    return start(target, TweenProperty::LocalPosition, to, duration);
}

Tween Tween::scale(Transform& target, Vector3 to, float duration) {
    return start(target, TweenProperty::LocalScale, to, duration);
}

Tween Tween::localRotate(Transform& target, Vector3 eulerDegreesTo, float duration) {
    return start(target, TweenProperty::LocalEulerAngles, eulerDegreesTo, duration);
}

int Tween::killTweensOf(Transform& target, bool complete) {
    return TweenSystem::of(target.gameObject().engine()).killTweensOf(target, complete);
}

Tween& Tween::setEase(Ease curve) {
    if (state_)
        state_->ease = curve;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    if (state_)
        state_->delay = seconds;
    return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
    if (state_) {
        // Any negative count becomes -1, the one value for endless: -5 is stored as -1.
        state_->loops = count < 0 ? -1 : count;
        state_->loopType = type;
    }
    return *this;
}

Tween& Tween::setFrom(Vector3 from) {
    if (state_)
        state_->setFrom(from);
    return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
    if (state_)
        state_->setUnscaled(unscaled);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (state_)
        state_->onComplete = std::move(callback);
    return *this;
}

bool Tween::isActive() const {
    return state_ && state_->alive();
}

void Tween::kill(bool complete) {
    if (!isActive())
        return;
    // Jumps to the end before ending the tween; false keeps the completion callback from running.
    if (complete)
        state_->complete(false, state_->targetEngine().log());
    state_->kill();
}

void Tween::complete() {
    // Unlike kill(true), this passes true so the callback runs, and makes no kill call of its own.
    if (isActive())
        state_->complete(true, state_->targetEngine().log());
}

} // namespace engine
