#pragma once

#include <string>

namespace engine {

enum class AnimatorParameterType {
    Trigger, // set by a script, cleared by the transition that uses it
    Bool,
    Float,
};

// A named value of an animator controller that transitions test; `defaultValue` is 0 or 1 for
// triggers and booleans.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;
};

} // namespace engine
