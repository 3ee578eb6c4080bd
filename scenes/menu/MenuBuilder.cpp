/*
 * Puts the whole menu scene together. buildMenu first makes one object with the manager
 * components, then the canvas with its backdrop and header, then the panels, which get the
 * managers through one MenuWiring and bind their controls to them. Animators and panel objects are
 * handed back to the managers as they become available, so references run both ways. The order
 * matters, because later builders add tiles to a grid that buildMainPanel creates.
 */
#include "scenes/menu/MenuBuilder.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/ActivateObjects.hpp"
#include "game/menus/MenuAnimationsManager.hpp"
#include "game/menus/MenuManager.hpp"
#include "game/menus/ScreenOrientation.hpp"
#include "game/menus/sceneManager.hpp"
#include "scenes/arena/ArenaQuizPanel.hpp"
#include "scenes/common/Art.hpp"
#include "scenes/menu/MenuBackdrop.hpp"
#include "scenes/menu/MenuMusic.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/menu/MenuPanels.hpp"
#include "scenes/common/Widgets.hpp"
#include "scenes/common/PanelAnimations.hpp"
#include "scenes/common/FocusRing.hpp"
#include "scenes/common/SaveNotice.hpp"
#include "scenes/common/TransitionOverlay.hpp"
#include "scenes/research/ResearchDoor.hpp"

namespace scenes {

namespace menu {

void buildHeader(engine::Engine& engine, engine::Transform& canvas) {
    engine::GameObject& header = engine.createObject("Header", &canvas);
    // The parts are stacked downwards within the 480 units of panelsTop: the badge from 50 to 250,
    // the title from 262 to 382, the subtitle from 384 to 448. A larger part runs into the next
    // one or into the panels below.
    widgets::place(header, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1000, panelsTop});
    engine::GameObject& badge =
        widgets::makeImage(engine, header.transform(), "Badge", art::badge(), {200, 200});
    widgets::place(badge, {0.5f, 1}, {0.5f, 1}, {0, -50}, {200, 200});
    engine::Text& title =
        widgets::makeLabel(engine, header.transform(), "Title", "Lockdown Patrol", 96, palette::onBlue,
                           {1000, 120}, engine::Alignment::MiddleCenter, true);
    widgets::place(title.gameObject(), {0.5f, 1}, {0.5f, 1}, {0, -262}, {1000, 120});
    engine::Text& subtitle =
        widgets::makeLabel(engine, header.transform(), "Subtitle", "Help the city stay home and stay safe",
                           42, palette::onBlueSoft, {1000, 64});
    widgets::place(subtitle.gameObject(), {0.5f, 1}, {0.5f, 1}, {0, -384}, {1000, 64});
}

engine::Animator& buildSlidingPicture(const MenuWiring& w) {
    engine::GameObject& car =
        widgets::makeImage(w.engine, w.canvas, "SlidingPicture", art::policeCar(), art::policeCarSize);
    // The anchor lies 0.3 of the canvas width beyond the left edge, so at a width of 1080 the
    // car's centre is placed 324 units outside the picture. The bottom pivot puts its lower edge
    // on the road.
    widgets::place(car, {-0.3f, 0}, {0.5f, 0}, {0, roadLevel}, art::policeCarSize);
    car.getComponent<engine::Image>()->setRaycastTarget(false);
    engine::Animator& animator = animateInMenuFlow(car, slideController(), w.animations, "Image");
    car.setActive(false);
    return animator;
}

} // namespace menu

void buildMenu(engine::Engine& engine) {
    buildMenu(engine, MenuLinks{});
}

void buildMenu(engine::Engine& engine, const MenuLinks& links) {
    engine::GameObject& managers = engine.createObject("MenuManagers");
    auto& scenes = managers.addComponent<game::sceneManager>();
    auto& animations = managers.addComponent<game::MenuAnimationsManager>();
    auto& outside = managers.addComponent<game::MenuManager>();
    outside.privacy_policy = links.privacyPolicy;
    outside.playStorePage = links.storePage;
    outside.instagramPage = links.instagramPage;
    outside.contactEmail = links.contactEmail;
    outside.ZIQEmail = links.eventEmail;
    auto& levelSelectSwitch = managers.addComponent<game::ActivateObjects>();
    managers.addComponent<game::ScreenOrientation>().SetOrientationToVertical = true;

    engine::GameObject& canvas = widgets::makeCanvas(engine, "Menu");
    buildBackdrop(engine, canvas.transform());
    menu::buildHeader(engine, canvas.transform());

    // featureGrid is still null here. buildMainPanel sets it, so that call has to stay ahead of
    // the doors and of buildPlayGamesPanels, which add their tiles to it. The order of these calls
    // is also the order of the tiles.
    menu::MenuWiring wiring{engine, canvas.transform(), scenes, animations, outside, levelSelectSwitch};
    animations.mainPanel = &menu::buildMainPanel(wiring);
    research::addResearchDoor(wiring);
    menu::addArenaDoor(wiring);
    animations.SettingsPanel = &menu::buildSettingsPanel(wiring);
    engine::GameObject& levelSelect = menu::buildLevelSelectPanel(wiring);
    animations.imageAnimator = &menu::buildSlidingPicture(wiring);
    menu::buildPlayGamesPanels(wiring, animations.mainPanel->gameObject());

    // Filled only now, because both panels must exist before their addresses can be taken. Choose
    // a day then shows the first and hides the second.
    levelSelectSwitch.ToActivateObjects = {&levelSelect};
    levelSelectSwitch.ToDisableObjects = {&animations.mainPanel->gameObject()};

    scenes.sceneTransitionAnim = &buildTransitionOverlay(engine);
    buildFocusRing(engine);
    buildSaveNotice(engine);
    buildBackgroundMusic(engine);
}

} // namespace scenes
