/*
 * Records what one transition waits for. The when calls go through add(), which appends a
 * condition and returns the same transition, so that calls chain and their conditions pile up.
 * Names stay plain text until the controller is built.
 */
#include "engine/animation/AnimatorTransition.hpp"

namespace engine {

AnimatorTransition::AnimatorTransition(std::string from, std::string to, bool fromAnyState)
    : from_(std::move(from)), to_(std::move(to)), fromAnyState_(fromAnyState) {}

AnimatorTransition& AnimatorTransition::add(std::string parameter, AnimatorParameterType type,
                                            AnimatorConditionMode mode, float threshold) {
    // The -1 marks the parameter as not looked up yet; the builder's resolve() replaces it.
    conditions_.push_back({std::move(parameter), type, mode, threshold, -1});
    return *this;
}

AnimatorTransition& AnimatorTransition::whenTriggered(std::string trigger) {
    return add(std::move(trigger), AnimatorParameterType::Trigger, AnimatorConditionMode::Set);
}

AnimatorTransition& AnimatorTransition::whenTrue(std::string boolean) {
    return add(std::move(boolean), AnimatorParameterType::Bool, AnimatorConditionMode::Set);
}

AnimatorTransition& AnimatorTransition::whenFalse(std::string boolean) {
    return add(std::move(boolean), AnimatorParameterType::Bool, AnimatorConditionMode::NotSet);
}

AnimatorTransition& AnimatorTransition::whenGreater(std::string number, float threshold) {
    return add(std::move(number), AnimatorParameterType::Float, AnimatorConditionMode::Greater, threshold);
}

AnimatorTransition& AnimatorTransition::whenLess(std::string number, float threshold) {
    return add(std::move(number), AnimatorParameterType::Float, AnimatorConditionMode::Less, threshold);
}

AnimatorTransition& AnimatorTransition::afterExitTime(float normalizedTime) {
    hasExitTime_ = true;
    // A negative time counts as 0. The flag is set even then, so the builder accepts the
    // transition without conditions; a second call replaces the first time.
    exitTime_ = normalizedTime < 0 ? 0 : normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::canTransitionToSelf(bool allowed) {
    // Passing false lets an any-state transition rest on a bool or float alone.
    toSelf_ = allowed;
    return *this;
}

} // namespace engine
