/*
 * Builds the day's screen on one canvas: the top bar with pause, countdown, violators left, health
 * and multiplier, then the two corner buttons and the joystick between them. It reads the rules
 * and world objects already stored in the shared day record, connects them to the controls, and
 * stores the new buttons and scripts there for the panels and input built later. So it has to run
 * after the rules and the world. Texts that follow the game are refreshed through small functions
 * holding handles, which stay usable after this builder is gone.
 */
#include "scenes/patrol/PatrolHudBuilder.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/patrol/CameraFraming.hpp"
#include "engine/ui/FloatingJoystick.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/patrol/CheckpointGenerator.hpp"
#include "game/patrol/GameManager.hpp"
#include "game/patrol/HealthBar.hpp"
#include "game/patrol/PatrolTags.hpp"
#include "game/patrol/PlayerMovementManager.hpp"
#include "game/patrol/PowerUpHandler.hpp"
#include "game/patrol/ScoreManager.hpp"
#include "game/patrol/Timer.hpp"
#include "scenes/common/Art.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/Widgets.hpp"
#include "game/patrol/CheckpointPlacerToggle.hpp"
#include "game/patrol/DayTimeControl.hpp"
#include "scenes/patrol/HudArt.hpp"
#include "scenes/patrol/HudLayout.hpp"
#include "engine/ui/LiveLabel.hpp"
#include "scenes/patrol/PatrolPalette.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace scenes {

namespace colors = patrol::colors;
namespace hudArt = patrol::hudArt;

using engine::Alignment;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace {

// Sizes here are canvas units of the 1080 x 1920 reference. What is built below has to stay inside
// HudLayout's bands, since the camera frames the town between them.
constexpr float topBarHeight = HudLayout::topBarHeight;
constexpr float margin = 30;
constexpr Vector2 cornerButton{230, 230};

// Corners and edges of the parent, as anchors (and pivots) of the same name.
constexpr Vector2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1}, bottomLeft{0, 0}, bottom{0.5f, 0},
    bottomRight{1, 0}, centre{0.5f, 0.5f}, left{0, 0.5f}, right{1, 0.5f};

// A picture on a control or a bar; the taps go to whatever it sits on.
GameObject& icon(engine::Engine& engine, Transform& parent, const std::string& name, engine::Sprite sprite,
                 Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& object = widgets::makeImage(engine, parent, name, std::move(sprite), size);
    // One value serves as anchor and pivot, so the position is the inset from that corner or edge:
    // left with {18, 0} puts the icon's left side 18 inside its parent. Upwards is positive, so
    // insets from the top are negative.
    widgets::place(object, anchor, anchor, position, size);
    object.getComponent<engine::Image>()->setRaycastTarget(false);
    return object;
}

// Sets the anchor and pivot to the same point, as icon() does, so positions read as insets here
// too.
engine::Text& label(engine::Engine& engine, Transform& parent, const std::string& name,
                    const std::string& text, float fontSize, engine::Color color, Vector2 anchor,
                    Vector2 position, Vector2 size, Alignment alignment = Alignment::MiddleCenter,
                    bool bold = true) {
    engine::Text& t = widgets::makeLabel(engine, parent, name, text, fontSize, color, size, alignment, bold);
    widgets::place(t.gameObject(), anchor, anchor, position, size);
    return t;
}

// A small grid of icons that reflows as icons are hidden.
GameObject& iconGrid(engine::Engine& engine, Transform& parent, const std::string& name, Vector2 anchor,
                     Vector2 position, Vector2 size, Vector2 cell, int columns, Alignment alignment) {
    GameObject& grid = engine.createObject(name, &parent);
    widgets::place(grid, anchor, anchor, position, size);
    auto& layout = grid.addComponent<engine::GridLayoutGroup>();
    layout.setCellSize(cell);
    layout.setSpacing({6, 6});
    // The column count is fixed and the rows follow from the number of icons, so callers must give
    // a size high enough for the rows they expect.
    layout.setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, columns);
    layout.setChildAlignment(alignment);
    return grid;
}

// Drops the fraction and pads the seconds to two digits: 65.9 gives "1:05".
std::string clockText(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

} // namespace

// Keeps references to the engine, the level and the day record, so all three must outlive the
// builder.
PatrolHudBuilder::PatrolHudBuilder(engine::Engine& engine, const LevelFile& level, PatrolDay& day)
    : engine_(engine), level_(level), day_(day) {}

void PatrolHudBuilder::build() {
    GameObject& canvas = widgets::makeCanvas(engine_, "Hud");
    // The framing is optional here: without one the HUD is still built.
    if (day_.framing)
        day_.framing->hud = canvas.getComponent<engine::Canvas>(); // the bands are in its units
    buildTopBar(canvas.transform());
    buildSanitizer(canvas.transform());
    buildCheckpoints(canvas.transform());
    buildJoystick(canvas.transform());
}

// --- The top bar ----------------------------------------------------------------------------

void PatrolHudBuilder::buildTopBar(Transform& canvas) {
    GameObject& bar = engine_.createObject("TopBar", &canvas);
    auto& rect = engine::RectTransform::of(bar);
    // Anchored to both top corners, the bar is as wide as the canvas, so a width delta of 0 adds
    // nothing. The top pivot makes it hang down from the edge by its height.
    rect.setAnchors(topLeft, topRight);
    rect.setPivot(top);
    rect.setSizeDelta({0, topBarHeight});
    rect.setAnchoredPosition({0, 0});
    bar.addComponent<engine::Image>().setColor(colors::hudBar); // and keeps taps on it off the map

    // In the middle column the parts stack without touching: the countdown ends 164 below the top,
    // health spans 196 to 252 and the multiplier 266 to 390, within the bar's 400.
    buildPauseButton(bar.transform());
    buildCountdown(bar.transform());
    buildViolatorsLeft(bar.transform());
    buildHealthBar(bar.transform());
    buildMultiplier(bar.transform());
}

// Needs the day's clock in the record, since the click is bound to it right here.
void PatrolHudBuilder::buildPauseButton(Transform& bar) {
    constexpr Vector2 size{130, 130};
    engine::Button& button =
        widgets::makeButton(engine_, bar, "PauseButton", "", widgets::secondaryButton(), size);
    widgets::place(button.gameObject(), topLeft, topLeft, {margin, -margin}, size);
    icon(engine_, button.transform(), "Icon", hudArt::pauseIcon(), centre, {0, 0}, {80, 80});
    button.onClick.add(engine::Handle(*day_.clock), &game::DayTimeControl::Pause);
    // The input builder later passes this button to the pause handler, so a pause from there can
    // go through the same click.
    day_.pauseButton = &button;
}

// Puts the clock picture and the time into one pill and gives both to the Timer, along with the
// level's game type, its length and the thresholds at which the picture changes.
void PatrolHudBuilder::buildCountdown(Transform& bar) {
    constexpr Vector2 size{400, 140};
    GameObject& pill = widgets::makeImage(engine_, bar, "Countdown",
                                          art::roundedBox("Countdown", size, 70, palette::card), size);
    widgets::place(pill, top, top, {0, -24}, size);
    // Made without a picture; the calm clock is set below, once the image has been handed to the
    // timer.
    GameObject& clock = icon(engine_, pill.transform(), "Clock", {}, left, {18, 0}, {112, 112});
    engine::Text& time = label(engine_, pill.transform(), "Time", clockText(level_.countdownSeconds), 84,
                               palette::ink, right, {-24, 0}, {250, 120});

    const engine::Sprite calm = hudArt::clock("clock-calm", colors::clockCalm);
    auto& timer = pill.addComponent<game::Timer>();
    timer.gameManager = day_.referee;
    timer.gameType = level_.type;
    timer.StartTime = level_.countdownSeconds;
    timer.timerText = &time;
    timer.imageToControl = clock.getComponent<engine::Image>();
    timer.imageToControl->setSprite(calm);
    timer.flickerImageTime = flickerBelowSeconds;
    timer.flickerColor = colors::flicker;
    // The calm threshold lies above the starting time, so calm matches from the first moment: a
    // countdown of 90 or 90.5 seconds gives 91.
    timer.timerImageControl = {
        {calm, static_cast<int>(level_.countdownSeconds) + 1},
        {hudArt::clock("clock-hurry", colors::clockHurry), hurryBelowSeconds},
        {hudArt::clock("clock-alarm", colors::clockAlarm), flickerBelowSeconds},
    };
    // The countdown applies every matching picture in list order, so the list runs from the
    // highest threshold down (a short day hurries only in its last seconds).
    std::stable_sort(timer.timerImageControl.begin(), timer.timerImageControl.end(),
                     [](const auto& a, const auto& b) { return a.TimeLessThan > b.TimeLessThan; });
    day_.timer = &timer;
}

// Shows the number still free twice, as a caption and as a row of icons. The caption is the exact
// one, as the icons stop at a maximum.
void PatrolHudBuilder::buildViolatorsLeft(Transform& bar) {
    constexpr Vector2 size{330, 150};
    GameObject& panel = engine_.createObject("ViolatorsLeft", &bar);
    widgets::place(panel, topRight, topRight, {-margin, -24}, size);

    const bool survive = level_.type == game::Timer::GameType::Survive;
    engine::Text& caption =
        label(engine_, panel.transform(), "Count", "", 30, palette::onBlueSoft, top, {0, 0}, {size.x, 40});
    auto& count = caption.gameObject().addComponent<engine::LiveLabel>();
    count.label = &caption;
    // The handle and the flag are captured by value because the builder, with its level_ and day_
    // references, is gone when the label refreshes. Once the referee goes, the count reads 0.
    count.source = [referee = day_.referee, survive] {
        return fmt::format("{} {}", survive ? "ON THE LOOSE" : "TO CATCH", referee ? referee->NPCCount : 0);
    };

    // The referee shows the first icons, one per violator still free, and hides the rest.
    GameObject& icons = iconGrid(engine_, panel.transform(), "Finish", bottom, {0, 0}, {size.x, 104},
                                 {40, 48}, 6, Alignment::UpperCenter);
    // No handle to the grid goes into the day record; the tag is what marks it for others.
    icons.setTag(game::tags::finish);
    // A level with more violators than the cap gets just the capped number of icons. Two rows of
    // 48 with a gap of 6 take 102 of the grid's 104, and six columns take 270 of its 330.
    const int shown = std::min(static_cast<int>(level_.violatorStarts.size()), maxViolatorIcons);
    for (int i = 0; i < shown; ++i)
        widgets::makeImage(engine_, icons.transform(), fmt::format("Violator icon {}", i + 1),
                           hudArt::personIcon(), {40, 48});
}

// Builds the bar from a back, a fill and a slider, with the HealthBar script holding the slider it
// reports through.
void PatrolHudBuilder::buildHealthBar(Transform& bar) {
    constexpr Vector2 size{700, 56};
    GameObject& health = widgets::makeImage(engine_, bar, "HealthBar",
                                            art::roundedBox("HealthBar", size, 28, colors::healthBack), size);
    // Set 40 to the right of the middle, as the heart reaches 92 beyond the bar's left end.
    widgets::place(health, top, top, {40, -196}, size);
    GameObject& heart = icon(engine_, health.transform(), "Heart", hudArt::heart(), left, {}, {76, 76});
    // icon() has placed the heart inside the bar, with its left side on the bar's. Placing it
    // again with the pivot on its right side moves it outside, 16 away from the bar.
    widgets::place(heart, left, right, {-16, 0}, {76, 76}); // just left of the bar

    GameObject& fill = engine_.createObject("Fill", &health.transform());
    fill.addComponent<engine::Image>().setColor(colors::health);
    fill.getComponent<engine::Image>()->setRaycastTarget(false);
    auto& fillRect = engine::RectTransform::of(fill);
    // The fill stretches with the bar, and the negative delta leaves a border of 6 on each side:
    // 688 x 44 within 700 x 56.
    fillRect.setAnchors({0, 0}, {1, 1});
    fillRect.setSizeDelta({-12, -12});
    fillRect.setAnchoredPosition({0, 0});

    auto& slider = health.addComponent<engine::Slider>();
    // The range comes before the value, so full health is already within it when it is set.
    slider.setRange(0, game::HealthBar::fullHealth);
    slider.setValue(game::HealthBar::fullHealth);
    slider.setInteractable(false); // health is the officer's, not the player's to drag
    slider.setFillRect(&fillRect);
    auto& healthBar = health.addComponent<game::HealthBar>();
    healthBar.slider = &slider;
    day_.health = &healthBar;
}

// Needs the score manager in the day record, which gets the label directly. The text set here is
// what shows until the manager changes it: a factor of x1 at size 90 beside the word at 46.
void PatrolHudBuilder::buildMultiplier(Transform& bar) {
    engine::Text& text =
        label(engine_, bar, "Multiplier", "<B><size=90><color=green>x1</B></size></color> Score", 46,
              palette::onBlue, top, {0, -266}, {700, 124});
    day_.score->multiplierText = &text;
}

// --- The bottom controls --------------------------------------------------------------------

void PatrolHudBuilder::buildSanitizer(Transform& canvas) {
    // The button has no caption of its own; the bottle and the stock count are children, so they
    // hide along with it.
    engine::Button& button = widgets::makeButton(engine_, canvas, "SanitizerButton", "",
                                                 {colors::kiosk, colors::white}, cornerButton);
    widgets::place(button.gameObject(), bottomLeft, bottomLeft, {margin, 40}, cornerButton);
    icon(engine_, button.transform(), "Bottle", hudArt::sanitizerBottle(), centre, {-14, 16}, {112, 140});
    engine::Text& stock = label(engine_, button.transform(), "Stock", "", 54, colors::white, bottomRight,
                                {-16, 8}, {120, 70}, Alignment::LowerRight);

    // The handler lives apart from its button: hiding the button must not stop its routines.
    GameObject& holder = engine_.createObject("Sanitizer");
    // The handler has to exist before the click and the stock text below, as both hold a handle to
    // it.
    auto& handler = holder.addComponent<game::PowerUpHandler>();
    handler.playerCollide = day_.carContact;
    // The handler gets the whole button object, not just the Button component, so that it can hide
    // it.
    handler.sanitizer = &button.gameObject();
    button.onClick.add(engine::Handle(handler), &game::PowerUpHandler::Sanitize);

    auto& shown = stock.gameObject().addComponent<engine::LiveLabel>();
    shown.label = &stock;
    // Holds its own handle to the handler, so the text falls back to "x0" if the handler goes
    // first.
    shown.source = [bottles = engine::Handle<game::PowerUpHandler>(handler)] {
        return fmt::format("x{}", bottles ? bottles->sanitizerAmount : 0);
    };
    day_.sanitizer = &handler;
    day_.sanitizerButton = &button;
}

// Builds the button with its remaining count, the icons above it and the placer's banner, then
// ties them together: the placer works the counts and icons, and the toggle on the button opens
// and closes the placer.
void PatrolHudBuilder::buildCheckpoints(Transform& canvas) {
    engine::Button& button =
        widgets::makeButton(engine_, canvas, "CheckpointButton", "", widgets::primaryButton(), cornerButton);
    widgets::place(button.gameObject(), bottomRight, bottomRight, {-margin, 40}, cornerButton);
    icon(engine_, button.transform(), "Barrier", hudArt::barrierIcon(), centre, {-12, 14}, {140, 140});
    engine::Text& remaining = label(engine_, button.transform(), "RemainingCount", "", 58, palette::ink,
                                    bottomRight, {-16, 8}, {100, 70}, Alignment::LowerRight);

    constexpr int iconsPerRow = 5;
    // Rounds up to full rows: 5 checkpoints need one row, 6 need two. The lower limit of 1 keeps
    // the grid from having no height on a day without checkpoints.
    const int rows = std::max(1, (level_.checkpoints + iconsPerRow - 1) / iconsPerRow);
    // A row counts 46, a cell of 40 and its gap of 6. Five cells and four gaps take 224, which
    // fits the button's width of 230.
    const Vector2 iconsSize{cornerButton.x, static_cast<float>(rows) * 46};
    GameObject& icons =
        iconGrid(engine_, canvas, "CheckpointIcons", bottomRight, {-margin, 40 + cornerButton.y + 16},
                 iconsSize, {40, 40}, iconsPerRow, Alignment::LowerRight);

    // Built active: it resets the day's counts at its start and then closes itself.
    GameObject& banner =
        widgets::makeImage(engine_, canvas, "CheckpointPlacer",
                           art::roundedBox("CheckpointPlacer", {900, 96}, 48, colors::badgeGold), {900, 96});
    // Starts 24 below the top bar and ends at 520, inside the 130 that HudLayout sets aside for
    // the hint when the camera frames the town for placing.
    widgets::place(banner, top, top, {0, -topBarHeight - 24}, {900, 96});
    // The banner's picture lies over the town, so it must not take taps meant for the roads behind
    // it.
    banner.getComponent<engine::Image>()->setRaycastTarget(false);
    label(engine_, banner.transform(), "Hint", "Tap a straight road to put up a barrier", 40, palette::ink,
          centre, {0, 0}, {880, 90});
    auto& placer = banner.addComponent<game::CheckpointGenerator>();
    // Must equal the number of icons added below, one for each barrier the player may put up.
    placer.maxCheckpoints = level_.checkpoints;
    placer.boxSize = {placerBox, placerBox};
    placer.RemainingCount = &remaining;
    placer.cam2 = day_.camera;
    for (int i = 0; i < level_.checkpoints; ++i)
        placer.remainingCheckpoints.emplace_back(&widgets::makeImage(engine_, icons.transform(),
                                                                     fmt::format("Checkpoint icon {}", i + 1),
                                                                     hudArt::barrierIcon(), {40, 40}));

    // The toggle sits on the button, not on the banner, so it stays active while the banner is
    // closed and can open it again.
    auto& toggle = button.gameObject().addComponent<game::CheckpointPlacerToggle>();
    toggle.placer = &banner;
    toggle.roads = day_.roads;
    toggle.referee = day_.referee;
    // Handed over so that opening the placer can switch the camera to the whole town and back.
    toggle.view = day_.framing;
    button.onClick.add(engine::Handle(toggle), &game::CheckpointPlacerToggle::Toggle);

    day_.placer = &placer;
    day_.placerToggle = &toggle;
    day_.checkpointButton = &button;
}

// The driver must be in the day record already, since the finished stick is written straight into
// it.
void PatrolHudBuilder::buildJoystick(Transform& canvas) {
    // At 520 wide in the middle of 1080, the pad leaves 280 on each side, while a corner button
    // with its margin takes 260. With the offset of 30 it ends at 530, below the 560 of the bottom
    // band.
    constexpr Vector2 area{520, 500};
    GameObject& pad = engine_.createObject("Joystick", &canvas);
    widgets::place(pad, bottom, bottom, {0, 30}, area);
    label(engine_, pad.transform(), "Hint", "Drag here to drive", 34, palette::onBlueSoft, bottom, {0, 10},
          {area.x, 50}, Alignment::MiddleCenter, false);
    // Base and knob come from icon(), so neither takes the touch and a drag that starts on them
    // still belongs to the pad.
    GameObject& base =
        icon(engine_, pad.transform(), "Base", hudArt::joystickBase(), centre, {0, 0}, {260, 260});
    // A child of the base, so the knob travels along when the base moves under the finger, and its
    // own position is its offset from the base's centre.
    GameObject& knob =
        icon(engine_, base.transform(), "Knob", hudArt::joystickKnob(), centre, {0, 0}, {120, 120});

    auto& stick = pad.addComponent<engine::FloatingJoystick>();
    stick.setBackground(&engine::RectTransform::of(base));
    stick.setHandle(&engine::RectTransform::of(knob));
    day_.driver->joystick = &stick;
}

} // namespace scenes
