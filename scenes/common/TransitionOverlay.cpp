/*
 * Builds the full-screen cover used between scenes and the state machine that fades it. Reveal
 * fades the cover out and then rests in Idle, Start fades it in with the badge growing, and Lift
 * goes back to Reveal. One CanvasGroup on the root carries both the opacity and the blocking of
 * taps for everything under it.
 */
#include "scenes/common/TransitionOverlay.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/animation/CanvasGroup.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "scenes/common/Art.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/Widgets.hpp"

#include <memory>

namespace scenes {

namespace {

constexpr float revealSeconds = 0.45f;
constexpr float coverSeconds = 0.6f;

// A key that lets the taps through (0) or takes them (1).
engine::AnimationClip& blockTaps(engine::AnimationClip& clip, float blocking) {
    return clip.property<float>({{0, blocking}}, [](engine::GameObject& object, float value) {
        engine::CanvasGroup::of(object).setBlocksRaycasts(value > 0.5f);
    });
}

std::shared_ptr<const engine::AnimatorController> overlayController() {
    engine::AnimationClip reveal("Reveal", revealSeconds);
    reveal.opacity({{0, 1}, {revealSeconds, 0, engine::Ease::InQuad}});
    // Taps pass from the start of the fade, so the player need not wait for it to finish.
    blockTaps(reveal, 0);

    engine::AnimationClip cover("Cover", coverSeconds);
    cover.opacity({{0, 0}, {coverSeconds, 1, engine::Ease::OutQuad}});
    // "Badge" names the child to scale and must match the object made in buildTransitionOverlay.
    cover.localScale({{0, {0.6f, 0.6f, 1}}, {coverSeconds, {1, 1, 1}, engine::Ease::OutBack}}, "Badge");
    // Blocks from the first moment, while the cover is still nearly clear, so no control can be
    // used during the fade.
    blockTaps(cover, 1);

    engine::AnimatorControllerBuilder machine;
    machine.addTrigger("Start");
    machine.addTrigger("Lift");
    machine.addState("Reveal", std::move(reveal));
    machine.addState("Idle");
    machine.addState("Cover", std::move(cover));
    machine.addTransition("Reveal", "Idle").afterExitTime(1);
    // A second Start during the cover does not restart it, which would make the screen flash
    // clear.
    machine.addAnyStateTransition("Cover").whenTriggered("Start").canTransitionToSelf(false);
    // A load that could not happen: the scene shows again and takes its taps.
    machine.addAnyStateTransition("Reveal").whenTriggered("Lift").canTransitionToSelf(false);
    return machine.build();
}

} // namespace

engine::Animator& buildTransitionOverlay(engine::Engine& engine) {
    engine::GameObject& overlay = widgets::makeCanvas(engine, "SceneTransition", 100);
    engine::CanvasGroup::of(overlay).setBlocksRaycasts(false);

    engine::GameObject& cover = widgets::makeImage(engine, overlay.transform(), "Cover", {}, {0, 0});
    cover.getComponent<engine::Image>()->setColor(palette::overlay);
    widgets::fill(cover);
    // Made after the cover so that it is drawn on top of it.
    widgets::makeImage(engine, overlay.transform(), "Badge", art::badge(), {260, 260});

    static const auto controller = overlayController();
    auto& animator = overlay.addComponent<engine::Animator>(controller);
    // Unscaled time keeps the fade running even when the game's time scale is 0.
    animator.setUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    // Handed back inactive, so the cover stays out of sight until its object is activated.
    overlay.setActive(false);
    return animator;
}

} // namespace scenes
