/*
 * Defines two animation state machines and attaches them to menu objects. The panel machine
 * follows a boolean that holds its value, while the slide machine answers one-shot triggers. Clips
 * report back through named events at their ends, which the relay added by animateInMenuFlow hands
 * to the menu's manager, so the event names and clip lengths here are part of the menu's flow.
 */
#include "scenes/common/PanelAnimations.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/animation/CanvasGroup.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/menus/AnimatorEventsManager.hpp"
#include "game/menus/MenuAnimationsManager.hpp"

namespace scenes {

namespace {

using engine::AnimationClip;
using engine::Ease;
using engine::Vector3;

constexpr float smallScale = 0.1f;
// The picture starts and ends this far outside the screen's edges (fractions of its width).
constexpr float offLeft = -0.3f;
constexpr float offRight = 1.3f;

// A single key at time 0 makes the change at the clip's start. Numbers above 0.5 count as true,
// since the clip's property is a float.
AnimationClip& takeTaps(AnimationClip& clip, float interactable) {
    return clip.property<float>({{0, interactable}}, [](engine::GameObject& object, float value) {
        engine::CanvasGroup::of(object).setInteractable(value > 0.5f);
    });
}

// Moves the picture along the width of the screen, whatever that width is.
AnimationClip& across(AnimationClip& clip, float from, float to) {
    // Both anchors get the same x, so the picture keeps its own width, and their y values are read
    // back and left as they were. Halfway through, the eased value from -0.3 to 1.3 is 0.5, the
    // middle of the screen.
    return clip.property<float>({{0, from}, {slideSeconds, to, Ease::InOutSine}},
                                [](engine::GameObject& object, float x) {
                                    auto& rect = engine::RectTransform::of(object);
                                    rect.setAnchors({x, rect.anchorMin().y}, {x, rect.anchorMax().y});
                                });
}

std::shared_ptr<const engine::AnimatorController> makePanelController() {
    AnimationClip show("Show", panelShowSeconds);
    show.localScale({{0, {smallScale, smallScale, 1}}, {panelShowSeconds, {1, 1, 1}, Ease::OutBack}});
    // Full opacity comes at 0.18 of the 0.3 seconds, before the scale has settled.
    show.opacity({{0, 0}, {panelShowSeconds * 0.6f, 1}});
    takeTaps(show, 1);

    AnimationClip hide("Hide", panelHideSeconds);
    hide.localScale({{0, {1, 1, 1}}, {panelHideSeconds, {smallScale, smallScale, 1}, Ease::InBack}});
    hide.opacity({{0, 1}, {panelHideSeconds, 0}});
    takeTaps(hide, 0);
    // Placed at the very end of the clip, so that the shrinking is seen before the event is sent.
    hide.event(panelHideSeconds, "DisableObject");

    engine::AnimatorControllerBuilder machine;
    machine.addBool("Hide");
    machine.addState("Shown", std::move(show));
    machine.addState("Hidden", std::move(hide));
    machine.addTransition("Shown", "Hidden").whenTrue("Hide");
    machine.addTransition("Hidden", "Shown").whenFalse("Hide");
    return machine.build();
}

std::shared_ptr<const engine::AnimatorController> makeSlideController() {
    AnimationClip move("Move", slideSeconds);
    across(move, offLeft, offRight);
    // Sets the scale back to normal, as an earlier MoveBack leaves the picture mirrored with x at
    // -1.
    move.localScale({{0, {1, 1, 1}}});
    move.event(slideSeconds, "DisableObject");

    AnimationClip back("MoveBack", slideSeconds);
    across(back, offRight, offLeft);
    back.localScale({{0, {-1, 1, 1}}});
    back.event(slideSeconds, "EnableObject");

    engine::AnimatorControllerBuilder machine;
    machine.addTrigger("move").addTrigger("moveBack");
    machine.addState("Idle");
    machine.addState("Move", std::move(move));
    machine.addState("MoveBack", std::move(back));
    // Starting from any state lets either slide follow the other directly; no transition leads
    // back to Idle.
    machine.addAnyStateTransition("Move").whenTriggered("move");
    machine.addAnyStateTransition("MoveBack").whenTriggered("moveBack");
    return machine.build();
}

} // namespace

// Controllers never change once built, so every menu shares one of each.
std::shared_ptr<const engine::AnimatorController> panelController() {
    static const auto controller = makePanelController();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> slideController() {
    static const auto controller = makeSlideController();
    return controller;
}

engine::Animator& animateInMenuFlow(engine::GameObject& object,
                                    std::shared_ptr<const engine::AnimatorController> controller,
                                    game::MenuAnimationsManager& manager, std::string relayName) {
    // The Animator and its relay must share one object. The relay refers to the manager by
    // address, so the manager has to stay alive as long as events can arrive.
    auto& animator = object.addComponent<engine::Animator>(std::move(controller));
    auto& relay = object.addComponent<game::AnimatorEventsManager>();
    relay.menuAnimationsManager = &manager;
    relay.menuAnimationEvent = std::move(relayName);
    return animator;
}

} // namespace scenes
