/*
 * Builds the three cards of the lab's dock: pick a research, start it, and watch it run. They
 * share one spot at the bottom of the canvas, so the title card is left active and the other two
 * start hidden. Each builder fills its card and stores pointers to it in the ResearchLab and the
 * ResearchManager, which must already be set, like the wallet. buildDock() runs all three before
 * it wires the start button, since that step needs the button from one card and the panel from
 * another.
 */
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/research/DNATimer.hpp"
#include "game/research/DotsTextAnimated.hpp"
#include "game/research/LabWallet.hpp"
#include "game/research/ResearchManager.hpp"
#include "scenes/common/Palette.hpp"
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

// Leaves 50 units free on each side of a line centred in the card.
constexpr float lineWidth = layout::dockCard.x - 100;
constexpr int hurryBelowSeconds = 5;
constexpr int flickerBelowSeconds = 3;

GameObject& dockCard(engine::Engine& engine, engine::Transform& canvas, const std::string& name,
                     float spacing) {
    // Anchor and pivot are both the middle of the bottom edge, so each card stands 20 units above
    // the canvas's lower border, whatever the canvas's height.
    GameObject& card = widgets::makeCard(engine, canvas, name, layout::dockCard, spacing);
    widgets::place(card, {0.5f, 0}, {0.5f, 0}, {0, 20}, layout::dockCard);
    return card;
}

void buildTitlePanel(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab,
                     bool haveQuestions) {
    GameObject& panel = dockCard(engine, canvas, "DefaultDoTiltePanel", 26);
    labWidgets::line(engine, panel, "Heading", haveQuestions ? "Pick a research card" : "No research yet", 58,
                     palette::ink, {lineWidth, 90}, true);
    // Without questions the card still appears, with a text that tells the player why there is
    // nothing to pick.
    lab.idleMessage = &labWidgets::line(
        engine, panel, "Message",
        haveQuestions
            ? "Each open card is a question about the virus. Research it, then answer it right to earn "
              "coins, sanitizer and cure. A new card opens at every experience level."
            : "The lab's questions could not be found. Keep patrolling, and come back soon!",
        40, palette::inkSoft, {lineWidth, 300});
    lab.manager->defaultDoTiltePanel = &panel;
    lab.titlePanel = &panel;
}

void buildStartPanel(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab) {
    GameObject& panel = dockCard(engine, canvas, "ShowStartResearchPanel", 18);
    labWidgets::line(engine, panel, "Heading", "Ready to research", 54, palette::ink, {lineWidth, 80}, true);
    lab.manager->selectedResearchText =
        &labWidgets::line(engine, panel, "Research", "", 40, palette::inkSoft, {lineWidth, 110});
    // Added to the manager's list of timer texts, so entries already there stay. The zeros are
    // only the starting text.
    lab.manager->timers.emplace_back(&labWidgets::iconRow(
        engine, panel.transform(), "Time", patrol::hudArt::clock("lab-clock", palette::calmTeal), "00:00:00",
        52, palette::ink, {330, 80}));
    engine::Button& start = widgets::makeButton(engine, panel.transform(), "StartResearchButton",
                                                "Start research", widgets::primaryButton(), {700, 140}, 56);
    lab.startButton = &start;
    // Hidden once its widgets are in place; the manager and the lab then both get a pointer to the
    // same panel.
    panel.setActive(false);
    lab.manager->showStartResearchPanel = &panel;
    lab.startPanel = &panel;
}

void buildIncubatingPanel(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab) {
    GameObject& panel = dockCard(engine, canvas, "IncubatingPanel", 14);
    GameObject& heading = engine.createObject("Heading", &panel.transform());
    engine::RectTransform::of(heading).setSizeDelta({lineWidth, 80});
    engine::Text& word = widgets::makeLabel(engine, heading.transform(), "Word", "Researching", 54,
                                            palette::ink, {360, 80}, Alignment::MiddleRight, true);
    // The word's right edge sits at x = 70 and the left edge of the dots at 74, each text aligned
    // towards that gap. Because the dots have their own box, the word stays still while their
    // number changes.
    widgets::place(word.gameObject(), {0.5f, 0.5f}, {1, 0.5f}, {70, 0}, {360, 80});
    engine::Text& dots = widgets::makeLabel(engine, heading.transform(), "Dots", "", 54, palette::ink,
                                            {240, 80}, Alignment::MiddleLeft, true);
    widgets::place(dots.gameObject(), {0.5f, 0.5f}, {0, 0.5f}, {74, 0}, {240, 80});
    heading.addComponent<game::DotsTextAnimated>().dotsText = &dots;

    // The countdown: a clock that hurries in the last minute and blinks in the last seconds.
    const engine::Sprite calm = patrol::hudArt::clock("lab-clock", palette::calmTeal);
    engine::Text& time = labWidgets::iconRow(engine, panel.transform(), "Countdown", calm, "00:00:00", 76,
                                             palette::ink, {520, 120});
    auto& timer = panel.addComponent<game::DNATimer>();
    timer.timerText = &time;
    // iconRow() returns only the text, so its clock is reached through the parent row and depends
    // on the child being named "Icon".
    timer.imageToControl =
        time.gameObject().transform().parent()->find("Icon")->gameObject().getComponent<engine::Image>();
    timer.timerImageControl = {
        {patrol::hudArt::clock("lab-clock-hurry", palette::badgeGold), hurryBelowSeconds}};
    timer.flickerImageTime = flickerBelowSeconds;
    timer.flickerColor = colors::flicker;
    GameObject& total = engine.createObject("ResearchTime", &panel.transform());
    engine::RectTransform::of(total).setSizeDelta({lineWidth, 50});
    engine::Text& totalCaption = widgets::makeLabel(engine, total.transform(), "Caption", "Research time", 36,
                                                    palette::inkSoft, {lineWidth / 2, 50}, Alignment::MiddleRight);
    // The caption ends 8 units left of the middle and the time starts 8 units right of it, so the
    // pair stays split at the centre whatever the length of the time.
    widgets::place(totalCaption.gameObject(), {0.5f, 0.5f}, {1, 0.5f}, {-8, 0}, {lineWidth / 2, 50});
    engine::Text& totalTime = widgets::makeLabel(engine, total.transform(), "Time", "", 36, palette::ink,
                                                 {lineWidth / 2, 50}, Alignment::MiddleLeft, true);
    widgets::place(totalTime.gameObject(), {0.5f, 0.5f}, {0, 0.5f}, {8, 0}, {lineWidth / 2, 50});
    // A different list from timerText: the countdown goes there, the total research time here.
    timer.timerTextsInit.emplace_back(&totalTime);

    engine::Button& speedUp = widgets::makeButton(engine, panel.transform(), "SpeedUpButton", "",
                                                  widgets::secondaryButton(), {700, 130}, 48);
    // The button was made with an empty label, which is now fetched by name and moved to the left
    // side, so that the price with its coin fits on the right.
    engine::Text& caption =
        *speedUp.gameObject().transform().find("Label")->gameObject().getComponent<engine::Text>();
    caption.setText("Finish now for");
    caption.setAlignment(Alignment::MiddleLeft);
    caption.setFontSize(46);
    widgets::place(caption.gameObject(), {0, 0.5f}, {0, 0.5f}, {56, 0}, {430, 100});
    engine::Text& price = labWidgets::iconRow(engine, speedUp.transform(), "Price", patrol::hudArt::coin(),
                                              "0", 52, palette::onBlue, {200, 80});
    widgets::place(price.gameObject().transform().parent()->gameObject(), {1, 0.5f}, {1, 0.5f}, {-50, 0},
                   {200, 80});
    // The timer gets the price text along with a colour for each case. The price is created in
    // palette::onBlue, the same colour as for enough coins.
    timer.SpeedUpAmountText = &price;
    timer.notEnoughCoinsColor = colors::tooExpensive;
    timer.enoughCoinsColor = palette::onBlue;
    // The wallet's refresh is added second so that it follows the payment and can show the coins
    // that remain.
    speedUp.onClick.add(engine::Handle(timer), &game::DNATimer::CompleteTimerByCoins);
    speedUp.onClick.add(engine::Handle(*lab.wallet), &game::LabWallet::Refresh);

    panel.setActive(false);
    // The manager and the lab each get the panel and the same DNATimer, so both work on a single
    // countdown.
    lab.manager->incubatingPanel = &panel;
    lab.manager->DNA_timer = &timer;
    lab.researchTimer = &timer;
    lab.speedUpButton = &speedUp;
    lab.incubatingPanel = &panel;
}

} // namespace

void buildDock(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab, bool haveQuestions) {
    buildTitlePanel(engine, canvas, lab, haveQuestions);
    buildStartPanel(engine, canvas, lab);
    buildIncubatingPanel(engine, canvas, lab);
    // The start control starts the research and shows it under way, where its countdown runs.
    lab.startButton->onClick.add(engine::Handle(*lab.manager), &game::ResearchManager::StartResearch);
    // Added after StartResearch, and counts on listeners running in that order: by then
    // researchInProgress tells whether the start went through. If it did not, the incubating panel
    // stays hidden. The lambda copies the two handles it needs and so keeps no reference to `lab`.
    lab.startButton->onClick.add(
        [incubating = engine::Handle<GameObject>(lab.incubatingPanel.get()), manager = lab.manager] {
            if (incubating && manager && manager->researchInProgress)
                incubating->setActive(true);
        });
}

} // namespace scenes::research
