/*
 * Builds the question panel, the two result panels and the answer preview, and connects their
 * buttons. labWidgets::modal returns the inner card, and the card's parent is the panel that gets
 * shown, hidden and recorded in the lab and the manager. An answer button reports to
 * ResearchManager, as does the countdown when it completes; the manager holds the pointers it
 * needs to fill in the result. The builders dereference lab.manager, and buildQuestionPanel also
 * lab.wallet and lab.myths, so these must be set first. Within buildQuestionPanel the countdown
 * comes before the answers, because the wrong answers are wired to it.
 */
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "game/research/AnswerTimer.hpp"
#include "game/research/LabShortcuts.hpp"
#include "game/research/LabSounds.hpp"
#include "game/research/LabWallet.hpp"
#include "game/research/Myths.hpp"
#include "game/research/ResearchManager.hpp"
#include "scenes/common/Art.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/patrol/HudArt.hpp"
#include "scenes/research/LabArt.hpp"
#include "scenes/research/LabLayout.hpp"
#include "scenes/research/LabPalette.hpp"
#include "scenes/research/LabParts.hpp"
#include "scenes/research/LabWidgets.hpp"
#include "scenes/research/ResearchLab.hpp"

#include <fmt/format.h>

namespace scenes::research {

using engine::Alignment;
using engine::GameObject;
using engine::Vector2;

namespace {

// The header (110), question (440) and answers (746) take 1296 of the 1490 height, leaving 194 for
// gaps and margins. Check this sum before enlarging one of them.
constexpr Vector2 questionCard{1000, 1490};
constexpr float questionLine = questionCard.x - 90;
constexpr float answeringSeconds = 30;
constexpr int answerHurryBelowSeconds = 10;
constexpr int answerFlickerBelowSeconds = 6;
constexpr Vector2 resultCard{900, 1180};
// 900 - 100 = 800. The failed panel uses this too, so its card has to stay as wide as resultCard.
constexpr float resultLine = resultCard.x - 100;
constexpr Vector2 rewardRowSize{520, 80};

// One reward of the win panel: its picture, the amount (returned) and what it is.
engine::Text& rewardRow(engine::Engine& engine, GameObject& card, const std::string& name,
                        engine::Sprite icon, const std::string& what) {
    GameObject& row = engine.createObject(name, &card.transform());
    engine::RectTransform::of(row).setSizeDelta(rewardRowSize);
    // The row's height is also the icon's side, 80. The icon covers 60 to 140, the amount 150 to
    // 340 and the caption starts at 356; as the amount is right-aligned, the gap before the
    // caption stays the same for one digit or four.
    const float h = rewardRowSize.y;
    GameObject& picture = widgets::makeImage(engine, row.transform(), "Icon", std::move(icon), {h, h});
    widgets::place(picture, {0, 0.5f}, {0, 0.5f}, {60, 0}, {h, h});
    engine::Text& amount = widgets::makeLabel(engine, row.transform(), "Amount", "", 52, palette::ink,
                                              {190, h}, Alignment::MiddleRight, true);
    widgets::place(amount.gameObject(), {0, 0.5f}, {0, 0.5f}, {150, 0}, {190, h});
    engine::Text& caption = widgets::makeLabel(engine, row.transform(), "What", what, 44, palette::inkSoft,
                                               {180, h}, Alignment::MiddleLeft);
    widgets::place(caption.gameObject(), {0, 0.5f}, {0, 0.5f}, {356, 0}, {180, h});
    return amount;
}

// The child's name comes from LabShortcuts, so builder and shortcuts share one constant; renaming
// the child here alone would break that link. The hint starts empty and covers 18 to 78 from the
// button's left edge.
engine::Text& keyHint(engine::Engine& engine, engine::Button& button) {
    engine::Text& hint = widgets::makeLabel(engine, button.transform(), game::LabShortcuts::keyHintName, "",
                                            34, palette::inkSoft, {60, 60}, Alignment::MiddleCenter, true);
    widgets::place(hint.gameObject(), {0, 0.5f}, {0, 0.5f}, {18, 0}, {60, 60});
    return hint;
}

// A large answer button; its label leaves room for the key hint on the left.
engine::Button& answerButton(engine::Engine& engine, engine::Transform& answers, const std::string& name) {
    engine::Button& button =
        widgets::makeButton(engine, answers, name, "", widgets::quietButton(), layout::answerButton, 46);
    // Relies on makeButton naming its text child "Label"; the result of find is used without a
    // check. The inset of 90 on the left keeps the answer clear of the hint, which ends at 78.
    auto& label = engine::RectTransform::of(button.gameObject().transform().find("Label")->gameObject());
    label.stretch(90, 10, 60, 10);
    keyHint(engine, button);
    return button;
}

void buildAnsweringCountdown(engine::Engine& engine, GameObject& card, ResearchLab& lab) {
    GameObject& header = engine.createObject("Header", &card.transform());
    engine::RectTransform::of(header).setSizeDelta({questionLine, 110});
    engine::Text& caption = widgets::makeLabel(engine, header.transform(), "Caption", "Question", 54,
                                               palette::policeBlue, {440, 110}, Alignment::MiddleLeft, true);
    widgets::place(caption.gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0}, {440, 110});
    const engine::Sprite calm = patrol::hudArt::clock("answer-clock", palette::calmTeal);
    engine::Text& time = labWidgets::iconRow(engine, header.transform(), "Countdown", calm, "00:00:30", 60,
                                             palette::ink, {420, 100});
    // iconRow returns the text, whose parent is the row holding both icon and time. Moving the row
    // keeps the two together at the header's right edge.
    widgets::place(time.gameObject().transform().parent()->gameObject(), {1, 0.5f}, {1, 0.5f}, {0, 0},
                   {420, 100});

    // On the question panel itself, so it runs only while a question shows.
    GameObject& panel = card.transform().parent()->gameObject();
    auto& timer = panel.addComponent<game::AnswerTimer>();
    timer.StartTime = answeringSeconds;
    timer.timerText = &time;
    // The timer needs the clock picture itself to change it, so it is looked up by the name "Icon"
    // beside the text.
    timer.imageToControl =
        time.gameObject().transform().parent()->find("Icon")->gameObject().getComponent<engine::Image>();
    // Listed from the higher threshold to the lower. From a start of 30 the clock is teal, the
    // gold one belongs to 10 and the red one to 6, the same value that sets the flicker, so alarm
    // colour and flicker go together.
    timer.timerImageControl = {
        {patrol::hudArt::clock("answer-clock-hurry", palette::badgeGold), answerHurryBelowSeconds},
        {patrol::hudArt::clock("answer-clock-alarm", palette::policeRed), answerFlickerBelowSeconds}};
    timer.flickerImageTime = answerFlickerBelowSeconds;
    timer.flickerColor = colors::flicker;
    // Running out of time has its own handler in the manager, apart from the one for a wrong
    // answer.
    timer.OnTimerComplete.add(engine::Handle(*lab.manager), &game::ResearchManager::AnsweringTimeUp);
    lab.manager->answerTimer = &timer;
    lab.answerTimer = &timer;
}

} // namespace

void buildQuestionPanel(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab) {
    GameObject& card = labWidgets::modal(engine, canvas, "QuestionPanel", questionCard, 30);
    GameObject& panel = card.transform().parent()->gameObject();
    buildAnsweringCountdown(engine, card, lab);
    lab.questionText =
        &labWidgets::line(engine, card, "QuestionText", "", 56, palette::ink, {questionLine, 440}, true);

    GameObject& answers = engine.createObject("Answers", &card.transform());
    // 4 * 170 + 3 * 22 = 746. The 4 matches one correct and three wrong buttons; another answer
    // means changing this factor and the gap count.
    const float answersHeight = 4 * layout::answerButton.y + 3 * layout::answerSpacing;
    engine::RectTransform::of(answers).setSizeDelta({layout::answerButton.x, answersHeight});
    auto& stack = answers.addComponent<engine::VerticalLayoutGroup>();
    stack.setSpacing(layout::answerSpacing);
    stack.setChildAlignment(Alignment::UpperCenter);
    // The container is kept as well as the buttons, since the answers are its children and their
    // order on screen is the order of those children.
    lab.answers = &answers;

    engine::Button& correct = answerButton(engine, answers.transform(), "CorrectAnswerButton");
    // The manager's handler is added before the other two. With handlers run in the order added,
    // the wallet and the myth progress refresh after the answer has been dealt with; the other way
    // round they could show the old values.
    correct.onClick.add(engine::Handle(*lab.manager), &game::ResearchManager::QuestionAnsweredCorrectly);
    correct.onClick.add(engine::Handle(*lab.wallet), &game::LabWallet::Refresh);
    correct.onClick.add(engine::Handle(*lab.myths), &game::Myths::ShowProgress);
    lab.correctButton = &correct;
    for (int i = 1; i <= 3; ++i) {
        engine::Button& wrong =
            answerButton(engine, answers.transform(), fmt::format("WrongAnswerButton{}", i));
        wrong.onClick.add(engine::Handle(*lab.manager), &game::ResearchManager::QuestionAnsweredWrong);
        // After the manager has been told, the countdown is ended through ForceTimeUp. The correct
        // button has no such call here.
        wrong.onClick.add(engine::Handle(*lab.answerTimer), &game::AnswerTimer::ForceTimeUp);
        // Appended, not assigned: building the panel twice for one lab would add three more
        // entries.
        lab.wrongButtons.emplace_back(&wrong);
    }
    lab.manager->questionPanel = &panel;
    lab.questionPanel = &panel;
}

void buildResultPanels(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab) {
    game::ResearchManager& manager = *lab.manager;
    GameObject& win = labWidgets::modal(engine, canvas, "ResearchCompleteWinPanel", resultCard, 24);
    labWidgets::line(engine, win, "Title", "Research complete!", 70, palette::policeBlue, {resultLine, 110},
                     true);
    labWidgets::line(engine, win, "Message", "Right answer! Your research brings the cure a step closer.", 40,
                     palette::inkSoft, {resultLine, 120});
    GameObject& potion =
        widgets::makeImage(engine, win.transform(), "CurePotion", labArt::potion(4), {200, 250});
    // The manager gets the picture and the sprites for 4, 5 and 6, so it can swap the potion to
    // match the cure won. The picture starts on 4, while the small icon in the cure row stays on
    // 5.
    manager.curePotion = potion.getComponent<engine::Image>();
    manager.cure4per = labArt::potion(4);
    manager.cure5per = labArt::potion(5);
    manager.cure6per = labArt::potion(6);
    manager.potionAmount = &rewardRow(engine, win, "CureRow", labArt::potion(5), "cure");
    manager.CoinsAmount = &rewardRow(engine, win, "CoinsRow", patrol::hudArt::coin(), "coins");
    manager.sanitizerAmount =
        &rewardRow(engine, win, "SanitizerRow", patrol::hudArt::sanitizerBottle(), "sanitizer");
    // Its sound is the coins'.
    engine::Button& collect = widgets::makeButton(engine, win.transform(), "CollectRewardButton", "Collect",
                                                  widgets::primaryButton(), {620, 140}, 56);
    GameObject& winPanel = win.transform().parent()->gameObject();
    // Both objects are copied into the handler now. The manager's defaultDoTiltePanel must
    // therefore be set before this function runs, as a later assignment would not reach the
    // button; if it is empty, that step is skipped. The handlers added here switch panels and play
    // a sound, they pay out nothing.
    collect.onClick.add([panel = engine::Handle<GameObject>(winPanel), title = manager.defaultDoTiltePanel] {
        if (panel)
            panel->setActive(false);
        if (title)
            title->setActive(true);
    });
    collect.onClick.add([] { game::LabSounds::play(game::LabSounds::Cue::Coins); });
    manager.researchCompleteWinPanel = &winPanel;
    lab.winPanel = &winPanel;
    lab.collectButton = &collect;

    GameObject& failed = labWidgets::modal(engine, canvas, "ResearchFailedPanel", {900, 760}, 30);
    labWidgets::line(engine, failed, "Title", "Not this time", 70, palette::policeBlue, {resultLine, 110},
                     true);
    labWidgets::line(
        engine, failed, "Message",
        "Good scientists learn from every try. This card stays open: research it again when you are "
        "ready, or pick another one.",
        40, palette::inkSoft, {resultLine, 230});
    engine::Button& another = labWidgets::button(engine, failed.transform(), "TryAnotherButton",
                                                 "Try another", widgets::primaryButton(), {620, 140}, 56);
    GameObject& failedPanel = failed.transform().parent()->gameObject();
    // Closes this panel and nothing else; unlike the collect button it does not bring the title
    // panel back.
    another.onClick.add([panel = engine::Handle<GameObject>(failedPanel)] {
        if (panel)
            panel->setActive(false);
    });
    manager.researchFailedPanel = &failedPanel;
    lab.failedPanel = &failedPanel;
    lab.tryAnotherButton = &another;
}

void buildAnswerPreview(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab) {
    constexpr Vector2 size{960, 400};
    GameObject& panel =
        widgets::makeImage(engine, canvas, "CorrectAnswerPreviewPanel",
                           art::card("Preview", size, 40, palette::card, palette::cardEdge), size);
    // The pivot is the middle of the bottom edge, so a position given to the panel is where it
    // stands, and it extends 400 upwards from there.
    widgets::place(panel, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, size);
    // The preview is open while a card is held down. With raycasts on, the panel, pointer or line
    // could come between the finger and the card and disturb the release that closes it.
    panel.getComponent<engine::Image>()->setRaycastTarget(false);
    engine::Text& text =
        widgets::makeLabel(engine, panel.transform(), "AnswerPreviewText", "", 36, palette::ink,
                           size - Vector2{70, 50}, Alignment::MiddleCenter, true);
    widgets::place(text.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, size - Vector2{70, 50});
    GameObject& pointer = widgets::makeImage(engine, canvas, "PointerToDNABase", labArt::pointer(), {60, 60});
    // The pivot is the middle of the top edge, so the pointer hangs down from the position it is
    // given.
    widgets::place(pointer, {0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {60, 60});
    pointer.getComponent<engine::Image>()->setRaycastTarget(false);
    GameObject& line = widgets::makeImage(engine, canvas, "LineForPointer", {}, {1, 8});
    // The pivot is the left end, so a change of width or angle leaves that end where it is. The 1
    // x 8 size is a starting value: 8 is the thickness, and the line has yet to be stretched.
    widgets::place(line, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {1, 8});
    line.getComponent<engine::Image>()->setColor(palette::badgeGold);
    line.getComponent<engine::Image>()->setRaycastTarget(false);
    // Shown together while a solved card is held.
    pointer.transform().setParent(&panel.transform(), true);
    // As children of the panel, pointer and line appear and vanish with its one switch.
    line.transform().setParent(&panel.transform(), true);
    panel.setActive(false);

    game::ResearchManager& manager = *lab.manager;
    manager.CorrectAnswerPreviewPanel = &panel;
    manager.AnswerPreviewText = &text;
    manager.PointerToDNABase = &pointer;
    manager.lineForPointer = &line;
    lab.previewPanel = &panel;
}

} // namespace scenes::research
