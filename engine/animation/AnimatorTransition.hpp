#pragma once

#include "engine/animation/AnimatorCondition.hpp"

#include <string>
#include <vector>

namespace engine {

// A way out of a state (or out of any state), taken on the first frame all its conditions hold
// and, with an exit time, once the state has played that fraction of its clip. Written through
// AnimatorControllerBuilder:
//
//     builder.addTransition("Shown", "Hidden").whenTrue("Hide");
//     builder.addTransition("Popped", "Idle").afterExitTime(1.0f);
//     builder.addAnyStateTransition("Popped").whenTriggered("Show");
class AnimatorTransition {
public:
    AnimatorTransition(std::string from, std::string to, bool fromAnyState);

    AnimatorTransition& whenTriggered(std::string trigger);
    AnimatorTransition& whenTrue(std::string boolean);
    AnimatorTransition& whenFalse(std::string boolean);
    AnimatorTransition& whenGreater(std::string number, float threshold);
    AnimatorTransition& whenLess(std::string number, float threshold);
    // Normalized time of the source state: 1 is the end of its clip, 2 the end of a second loop.
    AnimatorTransition& afterExitTime(float normalizedTime);
    // For any-state transitions: whether the transition may restart the state it leads to
    // (on by default, so firing the trigger again replays the clip).
    AnimatorTransition& canTransitionToSelf(bool allowed);

    const std::string& fromName() const { return from_; }
    const std::string& toName() const { return to_; }
    bool fromAnyState() const { return fromAnyState_; }
    int fromIndex() const { return fromIndex_; }
    int toIndex() const { return toIndex_; }
    const std::vector<AnimatorCondition>& conditions() const { return conditions_; }
    bool hasExitTime() const { return hasExitTime_; }
    float exitTime() const { return exitTime_; }
    bool allowsSelf() const { return toSelf_; }

private:
    friend class AnimatorControllerBuilder;
    AnimatorTransition& add(std::string parameter, AnimatorParameterType type, AnimatorConditionMode mode,
                            float threshold = 0);

    std::string from_, to_;
    bool fromAnyState_;
    int fromIndex_ = -1, toIndex_ = -1;
    std::vector<AnimatorCondition> conditions_;
    bool hasExitTime_ = false;
    float exitTime_ = 0;
    bool toSelf_ = true;
};

} // namespace engine
