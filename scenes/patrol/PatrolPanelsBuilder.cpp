/*
 * Builds the four panels laid over a patrol day and wires them to the objects that run it. Each
 * panel is a dimmed layer holding a centred card, which small local helpers fill from top to
 * bottom with lines, rows and buttons. While building, the code hands addresses of labels, images
 * and panels to the day's timer, clock, score and referee, so those must already be in the
 * PatrolDay when build() runs. Button presses go the other way, calling the clock or the scene
 * manager. The start panel is left active; the other three are switched off once filled.
 */
#include "scenes/patrol/PatrolPanelsBuilder.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/sceneManager.hpp"
#include "game/patrol/GameManager.hpp"
#include "game/patrol/GameOver.hpp"
#include "game/patrol/LevelBonus.hpp"
#include "game/patrol/ScoreManager.hpp"
#include "game/patrol/Timer.hpp"
#include "scenes/common/Art.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/SceneIndices.hpp"
#include "scenes/common/Widgets.hpp"
#include "game/patrol/DayTimeControl.hpp"
#include "scenes/patrol/HudArt.hpp"
#include "scenes/patrol/PatrolPalette.hpp"

#include <fmt/format.h>

namespace scenes {

namespace colors = patrol::colors;
namespace hudArt = patrol::hudArt;

using engine::Alignment;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace {

// The shared width of text lines and rows. In the start card, 900 wide, it leaves 40 on each side;
// a row splits it into two halves of 410.
constexpr float rowWidth = 820;
constexpr Vector2 wideButton{700, 136};

// A full-screen dim layer that takes every tap, so nothing behind a panel can be pressed.
GameObject& dimmedPanel(engine::Engine& engine, Transform& canvas, const std::string& name) {
    GameObject& panel = engine.createObject(name, &canvas);
    widgets::fill(panel);
    panel.addComponent<engine::Image>().setColor(colors::dim);
    return panel;
}

// Puts the card under the panel, so switching the panel off hides the card with it. The card is
// named after its panel, as in "StartPanelCard", and is centred here; a caller that wants it
// elsewhere places it again afterwards with the same size.
GameObject& card(engine::Engine& engine, GameObject& panel, Vector2 size, float spacing) {
    GameObject& c = widgets::makeCard(engine, panel.transform(), panel.name() + "Card", size, spacing);
    widgets::place(c, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    return c;
}

// Returns the label so that a caller can keep its address for text that is set later, as the loss
// panel does with its reason and hint.
engine::Text& line(engine::Engine& engine, GameObject& parent, const std::string& name,
                   const std::string& text, float fontSize, engine::Color color, float height,
                   bool bold = false) {
    return widgets::makeLabel(engine, parent.transform(), name, text, fontSize, color, {rowWidth, height},
                              Alignment::MiddleCenter, bold);
}

// A caption on the left and a value on the right; returns the value's label.
engine::Text& row(engine::Engine& engine, GameObject& parent, const std::string& name,
                  const std::string& caption, const std::string& value) {
    // The caption is pinned to the left edge and the value to the right, each 410 wide, so their
    // boxes meet in the middle without overlapping.
    constexpr float height = 70;
    GameObject& r = engine.createObject(name, &parent.transform());
    engine::RectTransform::of(r).setSizeDelta({rowWidth, height});
    engine::Text& left = widgets::makeLabel(engine, r.transform(), "Caption", caption, 42, palette::inkSoft,
                                            {rowWidth / 2, height}, Alignment::MiddleLeft);
    widgets::place(left.gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0}, {rowWidth / 2, height});
    engine::Text& right = widgets::makeLabel(engine, r.transform(), "Value", value, 46, palette::ink,
                                             {rowWidth / 2, height}, Alignment::MiddleRight, true);
    widgets::place(right.gameObject(), {1, 0.5f}, {1, 0.5f}, {0, 0}, {rowWidth / 2, height});
    return right;
}

engine::Button& button(engine::Engine& engine, GameObject& parent, const std::string& name,
                       const std::string& text, widgets::ButtonStyle style, Vector2 size = wideButton) {
    return widgets::makeButton(engine, parent.transform(), name, text, style, size, 56);
}

// Survive gets its own text; every other game type falls through to the catching goal, so a new
// type needs a branch here if its aim differs.
std::string goal(const LevelFile& level) {
    if (level.type == game::Timer::GameType::Survive)
        return "Hold out until the clock runs out. Keep everyone away from the dead ends and look after "
               "your health.";
    return "Catch everyone out without a good reason before the clock runs out: drive up to them, or put "
           "up barriers on straight roads.";
}

} // namespace

// Only stores references, so the engine, level, day and scene manager must outlive the builder.
// The button handlers bind to the clock and the scene manager, and the reward prefab captures
// nothing, so none of them refers back to the builder.
PatrolPanelsBuilder::PatrolPanelsBuilder(engine::Engine& engine, const LevelFile& level, PatrolDay& day,
                                         game::sceneManager& scenes, bool hasNextDay)
    : engine_(engine), level_(level), day_(day), scenes_(scenes), hasNextDay_(hasNextDay) {}

void PatrolPanelsBuilder::build() {
    GameObject& canvas = widgets::makeCanvas(engine_, "Panels", 10);
    buildStartPanel(canvas.transform());
    buildCompletedPanel(canvas.transform());
    buildGameOverPanel(canvas.transform());
    buildPausePanel(canvas.transform());
}

void PatrolPanelsBuilder::buildStartPanel(Transform& canvas) {
    GameObject& panel = dimmedPanel(engine_, canvas, "StartPanel");
    // The height is fixed by hand, so it has to follow the contents. Without bombs the seven items
    // take 740 and their six gaps of 22 take 132, 872 in all, which leaves 158 of 1030 for
    // margins. The bomb row adds 70 and one more gap, for 964 of 1110.
    GameObject& c = card(engine_, panel, {900, level_.bombs ? 1110.0f : 1030.0f}, 22);
    line(engine_, c, "DayNumber", fmt::format("DAY {}", level_.day), 52, palette::policeBlue, 70, true);
    // A level without a title falls back to its number: day 3 then reads "DAY 3" above "Patrol day
    // 3".
    line(engine_, c, "Title", level_.title.empty() ? fmt::format("Patrol day {}", level_.day) : level_.title,
         76, palette::ink, 110, true);
    line(engine_, c, "Goal", goal(level_), 40, palette::inkSoft, 200);

    // The countdown shows the day's full time here once, as it starts.
    day_.timer->timerTextsInit.emplace_back(&row(engine_, c, "TimeRow", "Countdown", ""));
    // The game type changes only the caption; the number is the count of violator starts in the
    // level either way.
    const bool survive = level_.type == game::Timer::GameType::Survive;
    row(engine_, c, "ViolatorsRow", survive ? "On the loose" : "To catch",
        std::to_string(level_.violatorStarts.size()));
    row(engine_, c, "BarriersRow", "Barriers", std::to_string(level_.checkpoints));
    if (level_.bombs)
        row(engine_, c, "BombsRow", "Virus bombs", "Keep clear!");

    engine::Button& start =
        button(engine_, c, "StartButton", "Start patrol", widgets::primaryButton(), {640, 150});
    start.onClick.add(engine::Handle(*day_.clock), &game::DayTimeControl::Begin);
    day_.clock->startPanel = &panel;
    day_.startPanel = &panel;
    day_.startButton = &start;
}

void PatrolPanelsBuilder::buildCompletedPanel(Transform& canvas) {
    GameObject& panel = dimmedPanel(engine_, canvas, "CompletedPanel");
    // With the next-day button, twelve items take 1084 and eleven gaps of 16 take 176, so 1260 of
    // 1420 is used. Without it, 136 and one gap drop out, leaving 1108 of 1270. Adding or removing
    // a row means changing both heights.
    GameObject& c = card(engine_, panel, {940, hasNextDay_ ? 1420.0f : 1270.0f}, 16);
    line(engine_, c, "Title", "Day complete!", 80, palette::policeBlue, 110, true);
    line(engine_, c, "Subtitle", "The streets are safe again. Well done!", 38, palette::inkSoft, 60);

    // The score manager receives the address of each value label below. The texts given here are
    // just starting values, and a row taken out must also be taken out of the code that writes to
    // it.
    game::ScoreManager& score = *day_.score;
    score.winScoreText = &row(engine_, c, "CatchesRow", "Catches", "0 XP");
    score.timeText = &row(engine_, c, "TimeBonusRow", "Time bonus", "0 XP");
    score.bonusText = &row(engine_, c, "HealthBonusRow", "Health bonus", "0 XP");
    score.maxMultiplierText = &row(engine_, c, "ChainRow", "Best chain", "X1");

    // Built by hand because row() returns only its value label, while here the score manager needs
    // both halves: the level on the left and the XP on the right.
    GameObject& level = engine_.createObject("LevelRow", &c.transform());
    engine::RectTransform::of(level).setSizeDelta({rowWidth, 70});
    score.nextLevelText = &widgets::makeLabel(engine_, level.transform(), "NextLevel", "Level 0+", 46,
                                              palette::ink, {rowWidth / 2, 70}, Alignment::MiddleLeft, true);
    widgets::place(score.nextLevelText->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0}, {rowWidth / 2, 70});
    score.XPText = &widgets::makeLabel(engine_, level.transform(), "XP", "", 42, palette::inkSoft,
                                       {rowWidth / 2, 70}, Alignment::MiddleRight);
    widgets::place(score.XPText->gameObject(), {1, 0.5f}, {1, 0.5f}, {0, 0}, {rowWidth / 2, 70});

    constexpr Vector2 barSize{rowWidth, 44};
    GameObject& bar = widgets::makeImage(engine_, c.transform(), "XPBar",
                                         art::roundedBox("XPBar", barSize, 22, palette::cardEdge), barSize);
    GameObject& fill = widgets::makeImage(engine_, bar.transform(), "XPFill",
                                          art::roundedBox("XPFill", barSize, 22, colors::badgeGold), barSize);
    // The fill stretches over the whole bar and is revealed by its fill amount instead of being
    // resized, so its rounded shape isn't squashed. It starts empty; an amount of 0.25 would show
    // the left 205 of 820 units.
    widgets::fill(fill);
    auto& xp = *fill.getComponent<engine::Image>();
    xp.setFillMethod(engine::FillMethod::Horizontal);
    xp.setFillOrigin(engine::FillOrigin::Left);
    xp.setFillAmount(0);
    score.XPAmountImage = &xp;

    line(engine_, c, "RewardsCaption", "Rewards of the next level", 34, palette::inkSoft, 50);
    GameObject& rewards = engine_.createObject("Rewards", &c.transform());
    // Reward items are 170 wide with gaps of 16, so four take 728 and fit this row, while five
    // would need 914. Their height of 200 stays within the 210 given here.
    engine::RectTransform::of(rewards).setSizeDelta({rowWidth, 210});
    auto& rewardRow = rewards.addComponent<engine::HorizontalLayoutGroup>();
    rewardRow.setSpacing(16);
    rewardRow.setChildAlignment(Alignment::MiddleCenter);
    score.rewardsShowPanel = &rewards;
    // The score manager gets a recipe, not a finished object: no reward exists until the prefab is
    // called.
    score.LevelRewardTemplate = rewardItem();

    engine::Button& next = button(engine_, c, "NextDayButton", "Next day", widgets::primaryButton());
    next.onClick.add(engine::Handle(scenes_), &game::sceneManager::LoadNextLevel);
    // The button is created on the last day too, but switched off so that it can't ask for a scene
    // that isn't there. The card's height above depends on the same flag.
    next.gameObject().setActive(hasNextDay_);
    GameObject& choices = engine_.createObject("Choices", &c.transform());
    // Two buttons of 400 and the gap of 20 fill the row's 820 exactly, so a third choice would
    // need narrower buttons.
    engine::RectTransform::of(choices).setSizeDelta({rowWidth, 124});
    auto& choiceRow = choices.addComponent<engine::HorizontalLayoutGroup>();
    choiceRow.setSpacing(20);
    choiceRow.setChildAlignment(Alignment::MiddleCenter);
    button(engine_, choices, "RetryButton", "Play again", widgets::quietButton(), {400, 124}).onClick.add(engine::Handle(scenes_), &game::sceneManager::ReloadScene);
    button(engine_, choices, "MenuButton", "Menu", widgets::secondaryButton(), {400, 124}).onClick.add(engine::Handle(scenes_), &game::sceneManager::LoadScene, SceneIndices::menu);

    panel.setActive(false);
    day_.referee->CompletedPanel = &panel;
    day_.completedPanel = &panel;
}

// Returns a function that builds one reward item on each call, using the engine passed to it. The
// item has no parent and shows no picture or amount yet; its LevelBonus holds both icons and the
// addresses of the image and label to fill in.
engine::Prefab PatrolPanelsBuilder::rewardItem() const {
    return [](engine::Engine& engine) -> GameObject& {
        constexpr Vector2 size{170, 200};
        GameObject& item = engine.createObject("Reward");
        engine::RectTransform::of(item).setSizeDelta(size);
        item.addComponent<engine::Image>().setSprite(art::roundedBox("Reward", size, 24, palette::cardEdge));
        auto& bonus = item.addComponent<game::LevelBonus>();
        bonus.coins = hudArt::coin();
        bonus.dna = hudArt::dna();
        GameObject& picture = widgets::makeImage(engine, item.transform(), "Picture", {}, {120, 120});
        // The picture hangs 14 below the top edge and so ends at 134. The amount stands 10 above
        // the bottom and is 56 high, so in an item 200 tall it starts at 134 as well; making
        // either larger makes them overlap.
        widgets::place(picture, {0.5f, 1}, {0.5f, 1}, {0, -14}, {120, 120});
        bonus.lvlBonusImage = picture.getComponent<engine::Image>();
        engine::Text& amount = widgets::makeLabel(engine, item.transform(), "Amount", "", 36, palette::ink,
                                                  {160, 56}, Alignment::MiddleCenter, true);
        widgets::place(amount.gameObject(), {0.5f, 0}, {0.5f, 0}, {0, 10}, {160, 56});
        bonus.amount = &amount;
        return item;
    };
}

void PatrolPanelsBuilder::buildGameOverPanel(Transform& canvas) {
    GameObject& panel = dimmedPanel(engine_, canvas, "GameOverPanel");
    // Low on the screen, so the town above it still shows where things went wrong.
    constexpr Vector2 size{900, 860};
    GameObject& c = card(engine_, panel, size, 20);
    // Overrides the centring done by card(): anchor and pivot are both at the bottom middle, so
    // the card's lower edge sits 40 above the screen's.
    widgets::place(c, {0.5f, 0}, {0.5f, 0}, {0, 40}, size);
    line(engine_, c, "Title", "Day lost", 72, palette::policeRed, 90, true);
    auto& reason = line(engine_, c, "Reason", "", 46, palette::ink, 130);
    auto& hint = line(engine_, c, "Hint", "", 38, palette::inkSoft, 110);
    button(engine_, c, "RetryButton", "Try again", widgets::primaryButton()).onClick.add(engine::Handle(scenes_), &game::sceneManager::ReloadScene);
    button(engine_, c, "MenuButton", "Menu", widgets::secondaryButton()).onClick.add(engine::Handle(scenes_), &game::sceneManager::LoadScene, SceneIndices::menu);
    auto& over = panel.addComponent<game::GameOver>();
    over.GameOverReason = &reason;
    over.GameOverHint = &hint;
    // The marker is read from the day at this moment, so it must be set before the panels are
    // built; a later change in PatrolDay isn't picked up by this assignment.
    over.escapeMarker = day_.escapeMarker;
    panel.setActive(false);
    day_.referee->GameOverPanel = &panel;
    day_.gameOverPanel = &panel;
}

void PatrolPanelsBuilder::buildPausePanel(Transform& canvas) {
    GameObject& panel = dimmedPanel(engine_, canvas, "PausePanel");
    GameObject& c = card(engine_, panel, {820, 620}, 30);
    line(engine_, c, "Title", "Paused", 80, palette::ink, 110, true);
    line(engine_, c, "Hint", "The clock waits for you.", 40, palette::inkSoft, 60);
    // Resume goes to the clock, which also holds this panel's address, whereas Menu goes to the
    // scene manager with the menu's scene index bound as its argument.
    button(engine_, c, "ResumeButton", "Resume", widgets::primaryButton()).onClick.add(engine::Handle(*day_.clock), &game::DayTimeControl::Resume);
    button(engine_, c, "MenuButton", "Menu", widgets::secondaryButton()).onClick.add(engine::Handle(scenes_), &game::sceneManager::LoadScene, SceneIndices::menu);
    // Switched off only after everything inside has been created and wired; the clock and the day
    // then keep its address to reach it while it is hidden.
    panel.setActive(false);
    day_.clock->pausePanel = &panel;
    day_.pausePanel = &panel;
}

} // namespace scenes
