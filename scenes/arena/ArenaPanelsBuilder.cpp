/*
 * Builds the revive, game-over and pause panels on one canvas, wires their buttons to the run's
 * components and leaves each panel hidden. Every panel is a dim layer with a titled card on it,
 * and the finished panel is handed to the component that keeps it: the game manager for the first
 * two, the pause control for the third. The run's click, manager, analytics, scenes, submit and
 * pause handles must be set before the build, because they are dereferenced or wired here; the
 * question loader's handle is filled in on the way.
 */
#include "scenes/arena/ArenaPanelsBuilder.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/AnswerMarks.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/PauseControl.hpp"
#include "game/arena/ReviveAnswer.hpp"
#include "game/arena/ReviveQuestionLoader.hpp"
#include "game/arena/SendAnalytics.hpp"
#include "game/arena/ShuffleOptions.hpp"
#include "game/arena/TapTilesSubmitLeaderboards.hpp"
#include "game/menus/sceneManager.hpp"
#include "scenes/arena/ArenaSounds.hpp"
#include "scenes/arena/QuestionCard.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/Widgets.hpp"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;
using namespace arena;

// Two options and the gap fill the text column exactly: 2 * 420 + 20 = 860, which is textWidth.
// Change one number and the others must follow, or the row stops lining up with the texts.
constexpr Vector2 reviveOption{420, 230};
constexpr float optionGap = 20;

// A fixed place on a card for something shown later, so that the card keeps its shape.
GameObject& slot(engine::Engine& engine, GameObject& card, const char* name, Vector2 size) {
    GameObject& place = engine.createObject(name, &card.transform());
    engine::RectTransform::of(place).setSizeDelta(size);
    return place;
}

// A card on a dimmed panel, headed by a title and a line under it.
GameObject& titledCard(engine::Engine& engine, GameObject& panel, float height, float spacing,
                       const char* title, const char* line) {
    // Names derive from the panel, so "PausePanel" gets "PausePanelTitle" and "PausePanelLine".
    // Both texts are added before the caller's own rows and therefore stand at the top of the
    // stack.
    GameObject& card = centredCard(engine, panel, {cardWidth, height}, spacing);
    cardText(engine, card, panel.name() + "Title", title, 72, palette::policeBlue, 96, true);
    cardText(engine, card, panel.name() + "Line", line, 42, palette::inkSoft, 60);
    return card;
}

} // namespace

void ArenaPanelsBuilder::build() {
    GameObject& canvas = widgets::makeCanvas(engine_, "Panels", 10);
    buildRevivePanel(canvas.transform());
    buildGameOverPanel(canvas.transform());
    buildPausePanel(canvas.transform());
}

// The rows take 96 + 60 + 300 + 230 + 350 + 136 = 1172, and five gaps of 22 bring that to 1282 of
// the card's 1390. A taller row needs a taller card.
void ArenaPanelsBuilder::buildRevivePanel(engine::Transform& canvas) {
    GameObject& panel = dimLayer(engine_, canvas, "RevivePanel");
    GameObject& card =
        titledCard(engine_, panel, 1390, 22, "Second chance!", "Answer this to keep your run going.");
    engine::Text& question = cardText(engine_, card, "QuestionText", "", 48, palette::ink, 300, true);

    GameObject& options = engine_.createObject("Options", &card.transform());
    engine::RectTransform::of(options).setSizeDelta({2 * reviveOption.x + optionGap, reviveOption.y});
    options.addComponent<engine::HorizontalLayoutGroup>().setSpacing(optionGap);
    engine::Button& right =
        optionButton(engine_, options.transform(), "ReviveRightAnswerButton", reviveOption);
    engine::Button& wrong =
        optionButton(engine_, options.transform(), "ReviveWrongAnswerButton", reviveOption);

    // The solution and the prompt both fill this one area, so swapping them moves nothing else on
    // the card.
    GameObject& solutionSlot = slot(engine_, card, "SolutionArea", {textWidth, 350});
    engine::Text& solution = widgets::makeLabel(engine_, solutionSlot.transform(), "SolutionText", "", 40,
                                                palette::ink, {textWidth, 350});
    solution.setRichText(false);
    widgets::fill(solution.gameObject());
    engine::Text& prompt =
        widgets::makeLabel(engine_, solutionSlot.transform(), "RevivePrompt",
                           "Pick the answer you think is right. A right answer lets you carry on from here.",
                           42, palette::inkSoft, {textWidth, 350});
    widgets::fill(prompt.gameObject());
    // Matches panelButton's default size, so the button looks the same after it is stretched over
    // the slot.
    GameObject& continueSlot = slot(engine_, card, "ContinueArea", {700, 136});
    engine::Button& next =
        panelButton(engine_, continueSlot.transform(), "ReviveContinueButton", "Continue", true, *run_.click);
    widgets::fill(next.gameObject());

    // The option labels are reached through their buttons, which relies on optionButton putting
    // exactly one Text under each box.
    auto& loader = panel.addComponent<game::TapTiles::ReviveQuestionLoader>();
    loader.questionText = &question;
    loader.answerText = right.gameObject().getComponentInChildren<engine::Text>(true);
    loader.wrongAnswerText = wrong.gameObject().getComponentInChildren<engine::Text>(true);
    loader.solutionText = &solution;
    run_.reviveQuestions = &loader;

    // Listeners below are bound to the buttons and not to places in the row, so they stay correct
    // whichever side an option stands on.
    auto& shuffle = panel.addComponent<game::TapTiles::ShuffleOptions>();
    shuffle.optionsToShuffle0 = &right.gameObject();
    shuffle.optionsToShuffle1 = &wrong.gameObject();

    auto& marks = panel.addComponent<game::AnswerMarks>();
    marks.options = {&right, &wrong};
    marks.normal = palette::cardEdge;
    // Same colour as normal, so a faded option looks no different from an untouched one; the quiz
    // leaves this field at its default.
    marks.faded = palette::cardEdge;
    marks.rightSound = &rightAnswerSound(panel);
    marks.wrongSound = &wrongAnswerSound(panel);

    // Receives the presses of all three buttons and is given the prompt, the solution and the
    // continue button to work with.
    auto& course = panel.addComponent<game::TapTiles::ReviveAnswer>();
    course.marks = &marks;
    course.prompt = &prompt.gameObject();
    course.solution = &solution.gameObject();
    course.continueButton = &next.gameObject();
    right.onClick.add(engine::Handle(course), &game::TapTiles::ReviveAnswer::AnswerRight);
    wrong.onClick.add(engine::Handle(course), &game::TapTiles::ReviveAnswer::AnswerWrong);
    next.onClick.add(engine::Handle(course), &game::TapTiles::ReviveAnswer::Continue);
    // Each answer has two stages: one callback when it is picked, another when Continue is
    // pressed. A right pick reports ReviveSuccessful and later Revive; a wrong one reports to
    // analytics and later ends in GameOver.
    course.OnRightAnswer.add(run_.manager, &game::TapTiles::GameManager::ReviveSuccessful);
    course.OnWrongAnswer.add(run_.analytics, &game::TapTiles::SendAnalytics::SendAnalyticsReviveFailed);
    course.OnContinueAfterRight.add(run_.manager, &game::TapTiles::GameManager::Revive);
    course.OnContinueAfterWrong.add(run_.manager, &game::TapTiles::GameManager::GameOver);

    run_.manager->revivePanel = &panel;
    panel.setActive(false);
}

// Rows of 96 + 60 + 180 + 136 + 136 = 608 and four gaps of 22 make 696 of the card's 820.
void ArenaPanelsBuilder::buildGameOverPanel(engine::Transform& canvas) {
    GameObject& panel = dimLayer(engine_, canvas, "GameOverPanel");
    GameObject& card = titledCard(engine_, panel, 820, 22, "Game over", "Dark tiles tapped");
    engine::Text& finalScore = cardText(engine_, card, "FinalScoreText", "0", 150, palette::ink, 180, true);
    engine::Button& retry =
        panelButton(engine_, card.transform(), "RetryButton", "Play again", true, *run_.click);
    retry.onClick.add(run_.scenes, &game::sceneManager::ReloadScene);
    buildMenuButton(card);

    run_.manager->GameOverPanel = &panel;
    run_.manager->FinalScoreText = &finalScore;
    run_.submit->scoreText = &finalScore; // the event score reads the final score as shown
    panel.setActive(false);
}

// Both cards leave through the pause control instead of calling the scene manager directly, so
// leaving has one path whether the run is paused or over.
void ArenaPanelsBuilder::buildMenuButton(GameObject& card) {
    engine::Button& menu =
        panelButton(engine_, card.transform(), "MenuButton", "Back to the menu", false, *run_.click);
    menu.onClick.add(run_.pause, &game::TapTiles::PauseControl::LeaveToMenu);
}

// Rows of 96 + 60 + 136 + 136 = 428 and three gaps of 28 make 512 of the card's 620.
void ArenaPanelsBuilder::buildPausePanel(engine::Transform& canvas) {
    GameObject& panel = dimLayer(engine_, canvas, "PausePanel");
    GameObject& card = titledCard(engine_, panel, 620, 28, "Paused", "The tiles wait for you.");
    engine::Button& resume =
        panelButton(engine_, card.transform(), "ResumeButton", "Resume", true, *run_.click);
    resume.onClick.add(run_.pause, &game::TapTiles::PauseControl::Resume);
    buildMenuButton(card);

    run_.pause->pausePanel = &panel;
    panel.setActive(false);
}

} // namespace scenes
