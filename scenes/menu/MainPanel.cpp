/*
 * Builds the menu's first panel: three large buttons, a grid of small tiles and a row with
 * Settings and Quit. buildMainPanel makes the controls in the order they are to appear and binds
 * the clicks to managers reached through MenuWiring, except Play, whose handler sits on its own
 * button. It also stores the new grid in the wiring. addFeatureTile depends on that pointer, so
 * other builders can add tiles only after buildMainPanel has run.
 */
#include "engine/animation/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/ActivateObjects.hpp"
#include "game/menus/MenuAnimationsManager.hpp"
#include "game/menus/PlayNextDay.hpp"
#include "game/menus/sceneManager.hpp"
#include "scenes/menu/MenuPanels.hpp"
#include "scenes/common/SceneIndices.hpp"
#include "scenes/common/Widgets.hpp"
#include "scenes/common/PanelAnimations.hpp"

namespace scenes::menu {

namespace {

using engine::Vector2;

// The five rows take 150 + 130 + 130 + 366 + 120 = 896 units and the four gaps of 28 another 112,
// so 1008 of the 1180 are used. A new row or a taller grid has to fit in the other 172.
constexpr Vector2 panelSize{900, 1180};
constexpr Vector2 wideButton{760, 130};
constexpr Vector2 playButton{760, 150};
constexpr Vector2 halfButton{370, 120};
constexpr Vector2 featureTile{240, 110};
constexpr Vector2 featureSpacing{20, 18};
constexpr int featureColumns = 3;
constexpr int featureRows = 3;
constexpr float spacing = 28;

void buildPlayButton(const MenuWiring& w, engine::Transform& panel) {
    engine::Button& button =
        widgets::makeButton(w.engine, panel, "PlayButton", "Play", widgets::primaryButton(), playButton, 62);
    auto& play = button.gameObject().addComponent<game::PlayNextDay>();
    play.label = button.gameObject().getComponentInChildren<engine::Text>(true);
    play.dayCount = SceneIndices::dayCount;
    play.loadIndexStartsFrom = SceneIndices::firstDay;
    button.onClick.add(engine::Handle(play), &game::PlayNextDay::Play);
}

void buildBottomRow(const MenuWiring& w, engine::Transform& panel) {
    engine::GameObject& row = w.engine.createObject("BottomRow", &panel);
    engine::RectTransform::of(row).setSizeDelta({wideButton.x, halfButton.y});
    auto& layout = row.addComponent<engine::HorizontalLayoutGroup>();
    // The gap is what two half buttons leave of a wide one, 760 - 2 * 370 = 20, so the row is as
    // wide as the buttons above.
    layout.setSpacing(wideButton.x - 2 * halfButton.x);

    engine::Button& settings = widgets::makeButton(w.engine, row.transform(), "SettingsButton", "Settings",
                                                   widgets::quietButton(), halfButton, 48);
    settings.onClick.add(engine::Handle(w.animations), &game::MenuAnimationsManager::OpenSettingsCall);
    engine::Button& quit = widgets::makeButton(w.engine, row.transform(), "QuitButton", "Quit",
                                               widgets::dangerButton(), halfButton, 48);
    quit.onClick.add(engine::Handle(w.scenes), &game::sceneManager::Exit);
}

engine::Transform& buildFeatureGrid(const MenuWiring& w, engine::Transform& panel) {
    engine::GameObject& grid = w.engine.createObject("FeatureGrid", &panel);
    // Three columns give 3 * 240 + 2 * 20 = 760, the width of the wide buttons, and three rows
    // give 3 * 110 + 2 * 18 = 366. The height is fixed for nine tiles, so a tenth starts a fourth
    // row and needs a larger featureRows.
    engine::RectTransform::of(grid).setSizeDelta(
        {featureColumns * featureTile.x + (featureColumns - 1) * featureSpacing.x,
         featureRows * featureTile.y + (featureRows - 1) * featureSpacing.y});
    auto& layout = grid.addComponent<engine::GridLayoutGroup>();
    layout.setCellSize(featureTile);
    layout.setSpacing(featureSpacing);
    layout.setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, featureColumns);
    return grid.transform();
}

} // namespace

engine::Button& addFeatureTile(const MenuWiring& w, const std::string& name, const std::string& label) {
    return widgets::makeButton(w.engine, *w.featureGrid, name, label, widgets::quietButton(), featureTile, 40);
}

engine::Animator& buildMainPanel(MenuWiring& w) {
    engine::GameObject& panel = widgets::makeCard(w.engine, w.canvas, "MainPanel", panelSize, spacing);
    // The anchor is the top centre but the pivot is the card's middle, so half the height is taken
    // off as well: -480 - 590 = -1070 puts the top edge at panelsTop.
    widgets::place(panel, {0.5f, 1}, {0.5f, 0.5f}, {0, -panelsTop - panelSize.y / 2}, panelSize);
    engine::Transform& content = panel.transform();

    buildPlayButton(w, content);
    engine::Button& continueButton = widgets::makeButton(w.engine, content, "ContinueButton", "Continue",
                                                         widgets::secondaryButton(), wideButton);
    continueButton.onClick.add(engine::Handle(w.scenes), &game::sceneManager::ContinueScene);
    engine::Button& levels = widgets::makeButton(w.engine, content, "LevelsButton", "Choose a day",
                                                 widgets::secondaryButton(), wideButton);
    // The switch is only bound here; buildMenu fills its two object lists later, once the level
    // select panel exists.
    levels.onClick.add(engine::Handle(w.levelSelectSwitch), &game::ActivateObjects::activateObjects);
    // Has to come before the first addFeatureTile, and is the reason w is not const here.
    w.featureGrid = &buildFeatureGrid(w, content);
    engine::Button& tutorial = addFeatureTile(w, "TutorialButton", "How to play");
    tutorial.onClick.add(engine::Handle(w.scenes), &game::sceneManager::LoadScene, SceneIndices::tutorial);
    buildBottomRow(w, content);

    return animateInMenuFlow(panel, panelController(), w.animations, "MainPanel");
}

} // namespace scenes::menu
