/*
 * Builds the card on which the player chooses a day: a title, a hint, a grid with one button per
 * day, and a Back button. Each day button carries a LevelSelectButton that is given its day, its
 * number text and its lock cover, and that is called on a click. The panel's LockdownLocksManager
 * receives all of these buttons in day order. The panel is handed back inactive, so something else
 * has to show it.
 */
#include "engine/core/Engine.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/ActivateObjects.hpp"
#include "game/menus/BackKeyButton.hpp"
#include "game/menus/ContinueCampaign.hpp"
#include "game/menus/LevelSelectButton.hpp"
#include "game/menus/LockdownLocksManager.hpp"
#include "scenes/common/Art.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/menu/MenuPanels.hpp"
#include "scenes/common/SceneIndices.hpp"
#include "scenes/common/Widgets.hpp"

#include <fmt/format.h>

namespace scenes::menu {

namespace {

using engine::Vector2;

constexpr Vector2 panelSize{940, 1090};
constexpr int columns = 4;
constexpr Vector2 cell{190, 190};
constexpr float gap = 30;
// 4 * 190 + 3 * 30 = 850 wide and 3 * 190 + 2 * 30 = 630 high, which fits the 940 wide card. The
// width follows `columns`, but the three rows are fixed: a thirteenth day would need a fourth row
// and a taller card.
constexpr Vector2 gridSize{columns * cell.x + (columns - 1) * gap,
                           3 * cell.y + 2 * gap}; // twelve days in three rows
constexpr Vector2 padlockSize{64, 64};
constexpr Vector2 backButton{760, 120};
constexpr float spacing = 24;

// The cover drawn over a day that is not open. Its first child, a padlock in the corner, is the
// mark that the released state hides: a released day shows only the dimmed cover.
engine::GameObject& buildLock(const MenuWiring& w, engine::Transform& dayButton) {
    engine::GameObject& cover = widgets::makeImage(
        w.engine, dayButton, "Lock", art::roundedBox("day-lock", cell, 36, palette::lockCover), cell);
    widgets::fill(cover);
    // The cover lies over the whole button, so it must not catch the pointer itself; the same goes
    // for the padlock below.
    cover.getComponent<engine::Image>()->setRaycastTarget(false);
    engine::GameObject& padlock =
        widgets::makeImage(w.engine, cover.transform(), "Padlock", art::padlock(), padlockSize);
    // The same corner is given twice, and the offset of (-8, 8) then pulls the padlock 8 units in
    // from both edges.
    widgets::place(padlock, {1, 0}, {1, 0}, {-8, 8}, padlockSize);
    padlock.getComponent<engine::Image>()->setRaycastTarget(false);
    return cover;
}

game::LevelSelectButton& buildDayButton(const MenuWiring& w, engine::Transform& grid, int day) {
    engine::Button& button = widgets::makeButton(w.engine, grid, fmt::format("DayButton{}", day), "",
                                                 widgets::secondaryButton(), cell, 76);
    engine::Transform& face = button.transform();

    // Fetched before the caption is added, while the button's own label is the only text made
    // here. The label starts out empty and is passed on below as `levelNumber`.
    engine::Text* number = button.gameObject().getComponentInChildren<engine::Text>(true);
    number->gameObject().setName("Number");
    widgets::place(number->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -6}, {cell.x, 100});
    engine::Text& caption = widgets::makeLabel(w.engine, face, "Caption", "DAY", 30, palette::onBlueSoft,
                                               {cell.x, 44}, engine::Alignment::MiddleCenter, true);
    widgets::place(caption.gameObject(), {0.5f, 1}, {0.5f, 1}, {0, -18}, {cell.x, 44});

    auto& dayButton = button.gameObject().addComponent<game::LevelSelectButton>();
    dayButton.sceneNumber = day;
    // `sceneNumber` counts days from 1, while the scenes of the days start at `firstDay`, so the
    // component needs both to find the scene.
    dayButton.loadIndexStartsFrom = SceneIndices::firstDay;
    dayButton.levelNumber = number;
    // Made after the number and the caption, which places the cover later among the button's
    // children than the texts it has to hide.
    dayButton.lockImage = &buildLock(w, face);
    button.onClick.add(engine::Handle(dayButton), &game::LevelSelectButton::LoadSceneCustomSelect);
    return dayButton;
}

} // namespace

engine::GameObject& buildLevelSelectPanel(const MenuWiring& w) {
    engine::GameObject& panel = widgets::makeCard(w.engine, w.canvas, "LevelSelectPanel", panelSize, spacing);
    // The offset leads to the middle of the card, so half its height, 1090 / 2 = 545, is added to
    // `panelsTop` to bring the upper edge to that distance.
    widgets::place(panel, {0.5f, 1}, {0.5f, 0.5f}, {0, -panelsTop - panelSize.y / 2}, panelSize);
    engine::Transform& content = panel.transform();

    widgets::makeLabel(w.engine, content, "LevelSelectTitle", "Choose a day", 72, palette::ink,
                       {gridSize.x, 96}, engine::Alignment::MiddleCenter, true);
    engine::Text& hint = widgets::makeLabel(w.engine, content, "LevelSelectHint",
                                            "Win a day to open the next one", 40, palette::inkSoft,
                                            {gridSize.x, 56});
    // The campaign component is optional; without it the hint keeps the text given above.
    if (w.continueCampaign)
        w.continueCampaign->levelSelectLine = &hint;

    engine::GameObject& grid = w.engine.createObject("DayGrid", &content);
    engine::RectTransform::of(grid).setSizeDelta(gridSize);
    auto& layout = grid.addComponent<engine::GridLayoutGroup>();
    layout.setCellSize(cell);
    layout.setSpacing({gap, gap});
    // Uses the same constant as gridSize, so the buttons per row and the width of the grid cannot
    // drift apart.
    layout.setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, columns);

    auto& locks = panel.addComponent<game::LockdownLocksManager>();
    // The list starts at 0 and the days at 1, so day 7 is entry 6.
    for (int day = 1; day <= SceneIndices::dayCount; ++day)
        locks.levelSelectButtons.emplace_back(&buildDayButton(w, grid.transform(), day));

    engine::Button& back =
        widgets::makeButton(w.engine, content, "BackButton", "Back", widgets::quietButton(), backButton);
    // Back calls the switch from the wiring instead of hiding the panel directly, and
    // BackKeyButton is added to the same button.
    back.onClick.add(engine::Handle(w.levelSelectSwitch), &game::ActivateObjects::deactivateObjects);
    back.gameObject().addComponent<game::BackKeyButton>();

    panel.setActive(false);
    return panel;
}

} // namespace scenes::menu
