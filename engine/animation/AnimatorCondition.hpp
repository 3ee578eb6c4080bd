#pragma once

#include "engine/animation/AnimatorParameter.hpp"

#include <string>

namespace engine {

enum class AnimatorConditionMode {
    Set,     // a trigger is set, or a boolean is true
    NotSet,  // a boolean is false
    Greater, // a float is above the threshold
    Less,    // a float is below the threshold
};

// One test a transition makes on a parameter. `parameterIndex` is filled in when the controller
// is built.
struct AnimatorCondition {
    std::string parameter;
    AnimatorParameterType expectedType = AnimatorParameterType::Bool;
    AnimatorConditionMode mode = AnimatorConditionMode::Set;
    float threshold = 0;
    int parameterIndex = -1;
};

} // namespace engine
