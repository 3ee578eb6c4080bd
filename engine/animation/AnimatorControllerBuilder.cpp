/*
 * Collects parameters, states and transitions as they are written, then checks and links them into
 * a finished controller. The add calls look no names up, so a transition may name a state that is
 * added later. build() copies the parameters and states first, because resolve() searches the new
 * controller to turn a transition's names into indices. The first fault throws
 * std::invalid_argument, and the partly filled controller is freed with its shared_ptr.
 */
#include "engine/animation/AnimatorControllerBuilder.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {

namespace {

const char* typeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Trigger:
        return "trigger";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Float:
        return "float";
    }
    return "?";
}

[[noreturn]] void fail(const std::string& message) {
    throw std::invalid_argument("Animator controller: " + message);
}

} // namespace

AnimatorControllerBuilder&
AnimatorControllerBuilder::addParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    // The order of these calls decides each parameter's index in the controller; a repeated name
    // is accepted here and refused in build().
    parameters_.push_back({std::move(name), type, defaultValue});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::addTrigger(std::string name) {
    return addParameter(std::move(name), AnimatorParameterType::Trigger, 0);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::addBool(std::string name, bool defaultValue) {
    // All kinds of parameter share one float field, so true is kept as 1 and false as 0.
    return addParameter(std::move(name), AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::addFloat(std::string name, float defaultValue) {
    return addParameter(std::move(name), AnimatorParameterType::Float, defaultValue);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::addState(std::string name,
                                                               std::shared_ptr<const AnimationClip> clip,
                                                               float speed) {
    // A negative speed is stored as 0: -0.5 gives a state whose time stands still, not one that
    // plays backwards.
    states_.push_back({std::move(name), std::move(clip), speed < 0 ? 0 : speed});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::addState(std::string name, AnimationClip clip,
                                                               float speed) {
    return addState(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)), speed);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::setEntry(std::string name) {
    entry_ = std::move(name);
    return *this;
}

AnimatorTransition& AnimatorControllerBuilder::addTransition(std::string from, std::string to) {
    // The caller goes on adding conditions through this reference, so the container must not move
    // its elements when it grows. A deque keeps them in place on emplace_back, where a vector
    // could leave the reference dangling.
    return transitions_.emplace_back(std::move(from), std::move(to), false);
}

AnimatorTransition& AnimatorControllerBuilder::addAnyStateTransition(std::string to) {
    // The empty source name is a filler. The flag makes resolve() skip the source lookup, so
    // fromIndex() stays -1.
    return transitions_.emplace_back(std::string{}, std::move(to), true);
}

// Fills in the indices of a transition and its conditions, or throws with a label that says which
// transition is at fault. It needs the controller's states and parameters to be complete.
void AnimatorControllerBuilder::resolve(AnimatorController& controller,
                                        AnimatorTransition& transition) const {
    const std::string label =
        fmt::format("transition {} -> {}", transition.fromAnyState() ? "(any state)" : transition.fromName(),
                    transition.toName());
    if (!transition.fromAnyState()) {
        transition.fromIndex_ = controller.stateIndex(transition.fromName());
        if (transition.fromIndex_ < 0)
            fail(fmt::format("{}: no state \"{}\"", label, transition.fromName()));
    }
    transition.toIndex_ = controller.stateIndex(transition.toName());
    if (transition.toIndex_ < 0)
        fail(fmt::format("{}: no state \"{}\"", label, transition.toName()));
    // Without a condition a transition fires every frame: from a state it needs an exit time to
    // wait for, and from any state it would restart its target for ever.
    if (transition.conditions_.empty() && (transition.fromAnyState() || !transition.hasExitTime()))
        fail(fmt::format("{}: needs a condition{}", label,
                         transition.fromAnyState() ? "" : " or an exit time"));
    // A trigger is consumed when taken; a bool or float that stays true would restart the state
    // on every frame.
    const bool testsTrigger =
        std::any_of(transition.conditions_.begin(), transition.conditions_.end(),
                    [](const auto& c) { return c.expectedType == AnimatorParameterType::Trigger; });
    // An exit time does not lift this check. An any-state transition with only whenTrue("Hurt") is
    // refused until canTransitionToSelf(false) is called, while adding a whenTriggered condition
    // also lets it pass.
    if (transition.fromAnyState() && transition.allowsSelf() && !testsTrigger)
        fail(fmt::format(
            "{}: would restart \"{}\" every frame; test a trigger or call canTransitionToSelf(false)", label,
            transition.toName()));
    for (AnimatorCondition& condition : transition.conditions_) {
        condition.parameterIndex = controller.parameterIndex(condition.parameter);
        if (condition.parameterIndex < 0)
            fail(fmt::format("{}: no parameter \"{}\"", label, condition.parameter));
        // The index must be known not to be negative before this cast, as -1 would become a huge
        // subscript.
        const auto actual = controller.parameters_[static_cast<std::size_t>(condition.parameterIndex)].type;
        // A condition's mode only makes sense for its own kind of value, so whenGreater() on a
        // bool parameter is refused.
        if (actual != condition.expectedType)
            fail(fmt::format("{}: parameter \"{}\" is a {}, the condition needs a {}", label,
                             condition.parameter, typeName(actual), typeName(condition.expectedType)));
    }
}

std::shared_ptr<const AnimatorController> AnimatorControllerBuilder::build() const {
    // The constructor is private and open to this class as a friend; std::make_shared could not
    // call it, hence the plain new.
    auto controller = std::shared_ptr<AnimatorController>(new AnimatorController());
    if (states_.empty())
        fail("no states");
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        // Searches only the parameters copied so far: with "A", "B", "A" the third finds index 0
        // and throws.
        if (controller->parameterIndex(parameters_[i].name) >= 0)
            fail(fmt::format("parameter \"{}\" declared twice", parameters_[i].name));
        controller->parameters_.push_back(parameters_[i]);
    }
    for (const AnimatorState& state : states_) {
        if (controller->stateIndex(state.name) >= 0)
            fail(fmt::format("state \"{}\" declared twice", state.name));
        controller->states_.push_back(state);
    }
    // Index 0 is valid here because an empty state list has already been refused; an unknown entry
    // name gives -1.
    controller->entry_ = entry_.empty() ? 0 : controller->stateIndex(entry_);
    if (controller->entry_ < 0)
        fail(fmt::format("entry state \"{}\" does not exist", entry_));
    for (const AnimatorTransition& transition : transitions_) {
        // Resolving a copy leaves the builder as it was, so build() can be const and be called
        // again for a separate controller.
        AnimatorTransition resolved = transition;
        resolve(*controller, resolved);
        controller->transitions_.push_back(std::move(resolved));
    }
    return controller;
}

} // namespace engine
