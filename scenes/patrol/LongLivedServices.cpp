/*
 * Creates the leaderboard, achievement and advert services and the message pill, skipping each one
 * whose `instance` handle is already alive. The plain services are bare objects with one
 * component, while the notifier is a canvas with an animator. That animator runs a two-state
 * machine which fades the pill in and out on a trigger. Calling the entry point again in a later
 * scene therefore fills in just what is gone.
 */
#include "scenes/patrol/LongLivedServices.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/animation/CanvasGroup.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/patrol/TextNotifier.hpp"
#include "game/services/AchievementsManager.hpp"
#include "game/services/AdsManager.hpp"
#include "game/services/LeaderboardsManager.hpp"
#include "scenes/common/Art.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/Widgets.hpp"

#include <memory>

namespace scenes {

namespace {

// The three times add up to the length of the "Show" clip: 0.25 + 2.5 + 0.35 = 3.1 seconds.
constexpr float popInSeconds = 0.25f;
constexpr float showSeconds = 2.5f;
constexpr float popOutSeconds = 0.35f;

// The handle is only read here, so the guard works because the living service is what makes
// `instance` true.
template <class Service>
void buildOnce(engine::Engine& engine, const engine::Handle<Service>& instance, const char* name) {
    if (!instance)
        engine.createObject(name).addComponent<Service>();
}

// Hidden until the trigger "Show": it fades in, stays a moment and fades out again, in real time
// so that it also shows over a frozen day.
std::shared_ptr<const engine::AnimatorController> notifierController() {
    // A clip of no length with a single key: the state just holds the opacity at 0.
    engine::AnimationClip hidden("Hidden", 0);
    hidden.opacity({{0, 0}});
    engine::AnimationClip show("Show", popInSeconds + showSeconds + popOutSeconds);
    // The keys fall at 0, 0.25, 2.75 and 3.1 seconds. The two equal values in the middle keep the
    // pill fully visible for 2.5 seconds.
    show.opacity({{0, 0},
                  {popInSeconds, 1, engine::Ease::OutQuad},
                  {popInSeconds + showSeconds, 1},
                  {popInSeconds + showSeconds + popOutSeconds, 0, engine::Ease::InQuad}});
    // The scale is aimed at the child called "Pill", so this name must match the one given in
    // buildTextNotifier. OutBack goes slightly past full size before it settles.
    show.localScale({{0, {0.8f, 0.8f, 1}}, {popInSeconds, {1, 1, 1}, engine::Ease::OutBack}}, "Pill");

    engine::AnimatorControllerBuilder machine;
    machine.addTrigger("Show");
    machine.addState("Hidden", std::move(hidden));
    machine.addState("Show", std::move(show));
    // Starting from any state lets the trigger count whatever the machine is doing.
    machine.addAnyStateTransition("Show").whenTriggered("Show");
    // Exit time 1 is the end of the clip, so the fade-out finishes before the machine goes back to
    // hiding.
    machine.addTransition("Show", "Hidden").afterExitTime(1);
    return machine.build();
}

void buildTextNotifier(engine::Engine& engine) {
    if (game::TextNotifier::instance)
        return;
    // A root of its own with its own canvas: the whole root is what survives the loads.
    engine::GameObject& root = widgets::makeCanvas(engine, "TextNotifier", 50);
    // The group covers the whole canvas. Alpha 0 keeps the pill unseen before the animator first
    // runs, and without raycast blocking the canvas leaves taps to the scene beneath, even while a
    // message shows.
    auto& group = engine::CanvasGroup::of(root);
    group.setAlpha(0);
    group.setBlocksRaycasts(false);

    constexpr engine::Vector2 size{820, 120};
    engine::GameObject& pill =
        widgets::makeImage(engine, root.transform(), "Pill",
                           art::roundedBox("Notification", size, 60, palette::badgeGold), size);
    // The pill's top is 560 below the canvas top, clear of a day's top bar (400) and of the placer
    // banner, which ends at 520.
    widgets::place(pill, {0.5f, 1}, {0.5f, 1}, {0, -560}, size);
    engine::Text& text = widgets::makeLabel(engine, pill.transform(), "Notification", "", 50, palette::ink,
                                            size, engine::Alignment::MiddleCenter, true);
    widgets::fill(text.gameObject());

    // One controller is built for the whole run and reused if the notifier ever has to be made
    // again.
    static const auto controller = notifierController();
    // The animator sits on the root because its clips drive the root's opacity and address the
    // pill as a child.
    auto& animator = root.addComponent<engine::Animator>(controller);
    animator.setUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    auto& notifier = root.addComponent<game::TextNotifier>();
    notifier.anim = &animator;
    notifier.notificationText = &text;
}

} // namespace

void buildLongLivedServices(engine::Engine& engine) {
    buildOnce(engine, game::LeaderboardsManager::instance, "LeaderboardsManager");
    buildOnce(engine, game::AchievementsManager::instance, "AchievementsManager");
    buildOnce(engine, game::AdsManager::instance, "AdsManager");
    buildTextNotifier(engine);
}

} // namespace scenes
