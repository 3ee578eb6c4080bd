/*
 * Builds the lab's top bar in two rows: the back button, title and myths button above, the coins
 * and the cure's progress below. buildTopBar() creates the bar and passes its transform to three
 * helpers, which place their widgets in it and store pointers to them in the ResearchLab or in its
 * components. lab.scenes, lab.myths and lab.wallet are dereferenced on the way, so they must be
 * set before the call.
 */
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/sceneManager.hpp"
#include "game/research/LabWallet.hpp"
#include "game/research/Myths.hpp"
#include "scenes/common/Art.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/SceneIndices.hpp"
#include "scenes/patrol/HudArt.hpp"
#include "scenes/research/LabLayout.hpp"
#include "scenes/research/LabPalette.hpp"
#include "scenes/research/LabParts.hpp"
#include "scenes/research/LabWidgets.hpp"
#include "scenes/research/ResearchLab.hpp"

namespace scenes::research {

using engine::Alignment;
using engine::GameObject;
using engine::Vector2;

namespace {

// Points in a rectangle as fractions, with x to the right and y up. The widgets in the bar hang
// from `top`; those at the sides use their own outer top corner as pivot, so that -edge places a
// left side and +edge a right side, both 30 units from the column's border.
constexpr Vector2 top{0.5f, 1};
constexpr Vector2 topLeft{0, 1};
constexpr Vector2 topRight{1, 1};
constexpr float edge = layout::width / 2 - 30; // from the column's middle to its margin
constexpr Vector2 sideButton{230, 120};

void buildBackButton(engine::Engine& engine, engine::Transform& bar, ResearchLab& lab) {
    engine::Button& back =
        labWidgets::button(engine, bar, "BackButton", "Back", widgets::quietButton(), sideButton, 46);
    widgets::place(back.gameObject(), top, topLeft, {-edge, -40}, sideButton);
    back.onClick.add(engine::Handle(*lab.scenes), &game::sceneManager::LoadScene, SceneIndices::menu);
    lab.backButton = &back;
}

void buildMythsButton(engine::Engine& engine, engine::Transform& bar, ResearchLab& lab) {
    // Its own sound comes from the deck: a card turned, or a refusal while the deck is closed.
    engine::Button& myths =
        widgets::makeButton(engine, bar, "MythsButton", "Myths", widgets::primaryButton(), sideButton, 46);
    widgets::place(myths.gameObject(), top, topRight, {edge, -40}, sideButton);
    // The label moves up to make room for the deck's progress under it.
    auto& label = engine::RectTransform::of(myths.gameObject().transform().find("Label")->gameObject());
    // Takes 120 · 0.38 = 45.6 units of the button's height away from the label. The lookup above
    // relies on makeButton() naming that child "Label".
    label.stretch(0, sideButton.y * 0.38f, 0, 0);
    engine::Text& progress = widgets::makeLabel(engine, myths.transform(), "Progress", "", 32, palette::ink,
                                                {sideButton.x, 44}, Alignment::MiddleCenter);
    widgets::place(progress.gameObject(), {0.5f, 0}, {0.5f, 0}, {0, 10}, {sideButton.x, 44});
    // The text is created empty; the deck gets the pointer through which its progress can be
    // shown.
    lab.myths->progressText = &progress;
    lab.mythsButton = &myths;
}

void buildWallet(engine::Engine& engine, engine::Transform& bar, ResearchLab& lab) {
    // The corner radius of 45 used below is half the height of 90, which gives the box fully round
    // ends. The row hangs at -196 because the buttons above end at 40 + 120 = 160, which leaves 36
    // units between the rows.
    constexpr Vector2 coinsSize{360, 90};
    GameObject& coins = widgets::makeImage(engine, bar, "Coins",
                                           art::roundedBox("Coins", coinsSize, 45, palette::card), coinsSize);
    widgets::place(coins, top, topLeft, {-edge, -196}, coinsSize);
    engine::Text& coinsText =
        labWidgets::iconRow(engine, coins.transform(), "CoinsRow", patrol::hudArt::coin(), "0", 46,
                            palette::ink, {coinsSize.x - 40, 70});
    // iconRow() returns the text, whose parent is the row, so placing the parent moves the icon
    // and the number together.
    widgets::place(coinsText.gameObject().transform().parent()->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                   {0, 0}, {coinsSize.x - 40, 70});

    constexpr Vector2 cureSize{560, 90};
    GameObject& cure = widgets::makeImage(
        engine, bar, "Cure", art::roundedBox("Cure", cureSize, 45, palette::policeBlueDark), cureSize);
    widgets::place(cure, top, topRight, {edge, -196}, cureSize);
    GameObject& fill =
        widgets::makeImage(engine, cure.transform(), "CureFill",
                           art::roundedBox("CureFill", cureSize, 45, colors::potion), cureSize);
    widgets::fill(fill);
    auto& cureFill = *fill.getComponent<engine::Image>();
    // The coloured image keeps the full size of the bar and shows only its filled share from the
    // left. Progress is therefore a change of the fill amount, not of the width, and the round
    // left end keeps its shape.
    cureFill.setFillMethod(engine::FillMethod::Horizontal);
    cureFill.setFillOrigin(engine::FillOrigin::Left);
    // Starts empty, to agree with the "Cure 0%" written below.
    cureFill.setFillAmount(0);
    engine::Text& cureText = widgets::makeLabel(engine, cure.transform(), "CureText", "Cure 0%", 46,
                                                palette::onBlue, cureSize, Alignment::MiddleCenter, true);
    widgets::fill(cureText.gameObject());

    lab.wallet->coinsText = &coinsText;
    lab.wallet->cureText = &cureText;
    lab.wallet->cureBar = &cureFill;
}

} // namespace

void buildTopBar(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab) {
    GameObject& bar = engine.createObject("TopBar", &canvas);
    widgets::place(bar, top, top, {0, 0}, {layout::width, layout::topBarHeight});
    engine::Text& title = widgets::makeLabel(engine, bar.transform(), "Title", "Research lab", 66,
                                             palette::onBlue, {520, 120}, Alignment::MiddleCenter, true);
    widgets::place(title.gameObject(), top, top, {0, -40}, {520, 120});
    buildBackButton(engine, bar.transform(), lab);
    buildMythsButton(engine, bar.transform(), lab);
    buildWallet(engine, bar.transform(), lab);
}

} // namespace scenes::research
