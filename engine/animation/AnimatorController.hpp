#pragma once

#include "engine/animation/AnimatorParameter.hpp"
#include "engine/animation/AnimatorState.hpp"
#include "engine/animation/AnimatorTransition.hpp"

#include <string_view>
#include <vector>

namespace engine {

// A small state machine of clips, shared by every Animator that plays it and never changed once
// built (see AnimatorControllerBuilder). States, parameters and transitions keep the order the
// builder gave them; transitions are tried in that order, any-state ones first.
class AnimatorController {
public:
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    int entryState() const { return entry_; }

    int parameterIndex(std::string_view name) const; // -1 when absent
    int stateIndex(std::string_view name) const;     // -1 when absent

private:
    friend class AnimatorControllerBuilder;
    AnimatorController() = default;

    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    int entry_ = 0;
};

} // namespace engine
