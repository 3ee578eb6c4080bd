#pragma once

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/AnimatorTransition.hpp"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Writes an AnimatorController, the way a scene builder lays out a pop-up that shows and hides:
//
//     AnimatorControllerBuilder b;
//     b.addTrigger("Show");
//     b.addState("Idle");                                   // the first state is the entry
//     b.addState("Popup", AnimationClip::scale("Pop", {0, 0, 0}, {1, 1, 1}, 0.3f, Ease::OutBack));
//     b.addState("Hide", AnimationClip::scale("Hide", {1, 1, 1}, {0, 0, 0}, 0.2f));
//     b.addAnyStateTransition("Popup").whenTriggered("Show");
//     b.addTransition("Popup", "Hide").afterExitTime(4.0f); // shown for about 1.2 s
//     std::shared_ptr<const AnimatorController> controller = b.build();
//
// build() checks the whole machine and throws std::invalid_argument naming the first fault
// (a missing state or parameter, a condition on the wrong kind of parameter, a transition that
// could never wait for anything, an any-state transition that would restart its state every frame),
// so a wrong controller fails where the scene is built.
class AnimatorControllerBuilder {
public:
    AnimatorControllerBuilder& addTrigger(std::string name);
    AnimatorControllerBuilder& addBool(std::string name, bool defaultValue = false);
    AnimatorControllerBuilder& addFloat(std::string name, float defaultValue = 0);

    AnimatorControllerBuilder& addState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr,
                                        float speed = 1);
    AnimatorControllerBuilder& addState(std::string name, AnimationClip clip, float speed = 1);
    // The state the machine starts in (and returns to when its object is re-enabled); the first
    // state added unless set.
    AnimatorControllerBuilder& setEntry(std::string name);

    // The returned reference stays valid while the builder lives.
    AnimatorTransition& addTransition(std::string from, std::string to);
    AnimatorTransition& addAnyStateTransition(std::string to);

    std::shared_ptr<const AnimatorController> build() const;

private:
    AnimatorControllerBuilder& addParameter(std::string name, AnimatorParameterType type, float defaultValue);
    void resolve(AnimatorController& controller, AnimatorTransition& transition) const;

    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::deque<AnimatorTransition> transitions_;
    std::string entry_;
};

} // namespace engine
