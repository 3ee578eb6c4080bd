/*
 * Builds the opening screen, which leads to the menu by itself after 2.5 seconds or sooner on a
 * tap. Both ways go through the same LoadSceneAfterDelay: its delay runs out, or the full-screen
 * button calls LoadNow. The canvas is filled from back to front, with the backdrop, the car, the
 * title and then the button, because later children lie in front. The transition overlay, the save
 * notice and the music are built after it.
 */
#include "scenes/menu/StartScreenBuilder.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/LoadSceneAfterDelay.hpp"
#include "game/menus/ScreenOrientation.hpp"
#include "game/menus/StartChildrenWithDelay.hpp"
#include "game/menus/sceneManager.hpp"
#include "scenes/common/Art.hpp"
#include "scenes/menu/MenuBackdrop.hpp"
#include "scenes/menu/MenuMusic.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/SceneIndices.hpp"
#include "scenes/common/Widgets.hpp"
#include "scenes/common/SaveNotice.hpp"
#include "scenes/common/TransitionOverlay.hpp"

#include <memory>

namespace scenes {

namespace {

using engine::Vector2;

constexpr float secondsOnScreen = 2.5f;
constexpr float pulseSeconds = 1.6f;

// "Tap to start" breathes gently so the player sees the screen is waiting for them.
std::shared_ptr<const engine::AnimatorController> pulse() {
    engine::AnimationClip breathe("Breathe", pulseSeconds, engine::AnimationClip::Wrap::Loop);
    // Opacity falls from 1 to 0.35 at 0.8 seconds and is back at 1 at 1.6. The first and last keys
    // are equal, so the loop has no jump.
    breathe.opacity({{0, 1},
                     {pulseSeconds / 2, 0.35f, engine::Ease::InOutSine},
                     {pulseSeconds, 1, engine::Ease::InOutSine}});
    engine::AnimatorControllerBuilder machine;
    // The clip is moved into the machine, so its keys have to be set before this.
    machine.addState("Breathe", std::move(breathe));
    return machine.build();
}

// The badge, the name and the call to tap come in one after another.
void buildTitle(engine::Engine& engine, engine::Transform& canvas) {
    engine::GameObject& title = engine.createObject("Title", &canvas);
    widgets::fill(title);
    auto& entrance = title.addComponent<game::StartChildrenWithDelay>();
    // Even four of the longest delays, 4 * 0.35 = 1.4 seconds, fit in the 2.5 seconds the screen
    // stays.
    entrance.minDelay = 0.2f;
    entrance.maxDelay = 0.35f;

    engine::GameObject& badge =
        widgets::makeImage(engine, title.transform(), "Badge", art::badge(), {360, 360});
    // These positions are centres measured down from the top edge: the badge covers 340 to 700,
    // the name 745 to 875 and the motto 875 to 945.
    widgets::place(badge, {0.5f, 1}, {0.5f, 0.5f}, {0, -520}, {360, 360});
    engine::Text& name =
        widgets::makeLabel(engine, title.transform(), "GameName", "Lockdown Patrol", 100, palette::onBlue,
                           {1040, 140}, engine::Alignment::MiddleCenter, true);
    widgets::place(name.gameObject(), {0.5f, 1}, {0.5f, 0.5f}, {0, -810}, {1040, 130});
    engine::Text& motto = widgets::makeLabel(engine, title.transform(), "Motto",
                                             "Stay home. Stay safe. Keep the streets clear.", 44,
                                             palette::onBlueSoft, {1000, 70});
    widgets::place(motto.gameObject(), {0.5f, 1}, {0.5f, 0.5f}, {0, -910}, {1000, 70});
    engine::Text& tap =
        widgets::makeLabel(engine, title.transform(), "TapToStart", "Tap to start", 56, palette::badgeGold,
                           {800, 90}, engine::Alignment::MiddleCenter, true);
    // Measured up from the bottom edge instead: it covers 595 to 685, which keeps it above the 520
    // of the skyline at any screen height.
    widgets::place(tap.gameObject(), {0.5f, 0}, {0.5f, 0.5f}, {0, 640}, {800, 90});
    tap.gameObject().addComponent<engine::Animator>(pulse());

    // The list order is the order of the entrance, so a new part has to be put in at its place
    // here.
    entrance.children = {&badge, &name.gameObject(), &motto.gameObject(), &tap.gameObject()};
}

void buildParkedCar(engine::Engine& engine, engine::Transform& canvas) {
    engine::GameObject& car =
        widgets::makeImage(engine, canvas, "PoliceCar", art::policeCar(), art::policeCarSize);
    // The bottom pivot sets the car's lower edge at roadLevel, and -160 puts its middle left of
    // the screen's centre.
    widgets::place(car, {0.5f, 0}, {0.5f, 0}, {-160, roadLevel}, art::policeCarSize);
    car.getComponent<engine::Image>()->setRaycastTarget(false);
}

} // namespace

void buildStartScreen(engine::Engine& engine) {
    engine::GameObject& root = engine.createObject("StartScreen");
    root.addComponent<game::ScreenOrientation>().SetOrientationToVertical = true;
    auto& scenes = root.addComponent<game::sceneManager>();
    auto& advance = root.addComponent<game::LoadSceneAfterDelay>();
    advance.sceneIndex = SceneIndices::menu;
    advance.delay = secondsOnScreen;

    engine::GameObject& canvas = widgets::makeCanvas(engine, "StartCanvas");
    buildBackdrop(engine, canvas.transform());
    buildParkedCar(engine, canvas.transform());
    buildTitle(engine, canvas.transform());

    // Last, so it lies in front of everything and takes a tap anywhere.
    engine::GameObject& tapAnywhere = engine.createObject("StartScreenButton", &canvas.transform());
    widgets::fill(tapAnywhere);
    tapAnywhere.addComponent<engine::Button>().onClick.add(engine::Handle(advance), &game::LoadSceneAfterDelay::LoadNow);

    scenes.sceneTransitionAnim = &buildTransitionOverlay(engine);
    buildSaveNotice(engine);

    buildBackgroundMusic(engine);
}

} // namespace scenes
