/*
 * Builds the quiz shown before the arena, and the menu tile that opens it. Pressing the tile
 * creates a root canvas with the gate on it; if the question file can be read, a hidden quiz panel
 * is built under that root and given to the gate. An answer goes from an option button to the
 * marks and to the solution component, whose callbacks swap the prompt for the explanation and
 * reveal the next button. Pressing next swaps them back, and finishing the questions saves through
 * the gate and loads the arena. Callbacks hold handles and check them, since the whole root can be
 * destroyed by the back button.
 */
#include "scenes/arena/ArenaQuizPanel.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "game/arena/AnswerMarks.hpp"
#include "game/arena/MenuArena.hpp"
#include "game/arena/QuestionDisplay.hpp"
#include "game/arena/SolutionHandle.hpp"
#include "game/menus/sceneManager.hpp"
#include "scenes/arena/ArenaSounds.hpp"
#include "scenes/arena/QuestionCard.hpp"
#include "scenes/arena/QuestionFileError.hpp"
#include "scenes/arena/QuestionFiles.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/Widgets.hpp"
#include "scenes/menu/MenuPanels.hpp"

#include <array>
#include <memory>
#include <optional>

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;
using game::ArenaPreQuestions::PreQuestionsObjects;
using game::ArenaPreQuestions::QuestionDisplay;
using game::ArenaPreQuestions::SolutionHandle;
using namespace arena;

constexpr int sortingOrder = 20; // over the menu, under the transition cover
constexpr Vector2 optionSize{textWidth, 136};
constexpr Vector2 solutionSize{textWidth, 300};
// The back and next buttons sit at opposite ends of this row: 300 + 530 = 830 of 860 leaves 30
// between them.
constexpr Vector2 controlsSize{textWidth, 130};
constexpr Vector2 backSize{300, 130};
constexpr Vector2 nextSize{530, 130};
// Sized by maxOptions: raising that limit without adding names here would leave null entries,
// which buildOptions would then pass on as names.
constexpr std::array<const char*, PreQuestionsObjects::maxOptions> optionNames{
    "OptionAButton", "OptionBButton", "OptionCButton", "OptionDButton"};

// Turns a refused question file into a logged error and an empty result, so the panel can still be
// built without a quiz. Only QuestionFileError is caught; other exceptions pass through.
std::optional<std::vector<PreQuestionsObjects>> readQuiz(engine::Engine& engine) {
    try {
        return QuestionFiles::readQuiz(QuestionFiles::quizFile(engine.assetPath()), engine.log());
    } catch (const QuestionFileError& e) {
        engine.log().error("The arena quiz cannot be asked: {}", e.what());
        return std::nullopt;
    }
}

// Adds a listener that sets `object` to a fixed state each time `when` fires. The handle is
// captured by value and tested, so the callback does nothing once the object is gone.
void showOn(engine::CallbackList<>& when, GameObject& object, bool shown) {
    when.add([target = engine::Handle<GameObject>(object), shown] {
        if (target)
            target->setActive(shown);
    });
}

// Handles to the three components an option press involves, small enough to be copied into every
// option's callback.
struct Quiz {
    engine::Handle<QuestionDisplay> display;
    engine::Handle<SolutionHandle> solution;
    engine::Handle<game::AnswerMarks> marks;
};

// The options in a column; each answers with its index and marks the answer.
void buildOptions(engine::Engine& engine, GameObject& card, QuestionDisplay& display, const Quiz& quiz) {
    GameObject& column = engine.createObject("Options", &card.transform());
    const float count = static_cast<float>(optionNames.size());
    // Room for the full set of options, even when a question shows fewer: with four, 4 * 136 + 3 *
    // 16 = 592.
    engine::RectTransform::of(column).setSizeDelta({optionSize.x, count * optionSize.y + (count - 1) * 16});
    column.addComponent<engine::VerticalLayoutGroup>().setSpacing(16);
    for (std::size_t i = 0; i < optionNames.size(); ++i) {
        engine::Button& option = optionButton(engine, column.transform(), optionNames[i], optionSize);
        // The loop index is the option's identity everywhere: its label in the display, its place
        // in the marks and the number given to AnswerHandle. Keep all three in the same order.
        display.optionsText[i] = option.gameObject().getComponentInChildren<engine::Text>(true);
        quiz.marks->options.emplace_back(&option);
        const int index = static_cast<int>(i);
        // `quiz` is copied into the lambda because the caller passes a temporary, which is gone
        // long before a press. The right options are asked for at press time, so they belong to
        // the question then on show.
        option.onClick.add([quiz, index] {
            if (quiz.marks && quiz.display)
                quiz.marks->mark(index, quiz.display->correctOptions());
        });
        option.onClick.add(quiz.solution, &SolutionHandle::AnswerHandle, index);
    }
}

GameObject& buildQuiz(engine::Engine& engine, GameObject& root, game::sceneManager& scenes,
                      game::MenuArena& gate, std::vector<PreQuestionsObjects> questions) {
    GameObject& panel = dimLayer(engine, root.transform(), "QuizScreen");
    // Rows of 76 + 46 + 300 + 592 + 300 + 130 = 1444 and five gaps of 18 make 1534 of the 1660.
    GameObject& card = centredCard(engine, panel, {cardWidth, 1660}, 18);
    // The sounds are put on the root and not on the panel, so hiding the panel does not deactivate
    // the object that carries them.
    engine::AudioSource& click = controlSound(root);

    cardText(engine, card, "QuizTitle", "Arena warm-up", 60, palette::policeBlue, 76, true);
    engine::Text& number = cardText(engine, card, "QuestionNumber", "", 36, palette::inkSoft, 46, true);
    engine::Text& question = cardText(engine, card, "QuestionText", "", 46, palette::ink, 300, true);

    auto& display = card.addComponent<QuestionDisplay>();
    display.questionsObjects = std::move(questions);
    display.currentQuestionDisplayText = &number;
    display.questionText = &question;
    auto& solution = card.addComponent<SolutionHandle>();
    solution.questionDisplay = &display;
    auto& marks = card.addComponent<game::AnswerMarks>();
    marks.normal = palette::cardEdge;
    marks.rightSound = &rightAnswerSound(root);
    marks.wrongSound = &wrongAnswerSound(root);
    // The components must exist before this call, since the options are wired to them as they are
    // made.
    buildOptions(engine, card, display, {&display, &solution, &marks});

    GameObject& solutionArea = engine.createObject("SolutionArea", &card.transform());
    engine::RectTransform::of(solutionArea).setSizeDelta(solutionSize);
    engine::Text& explanation = widgets::makeLabel(engine, solutionArea.transform(), "SolutionText", "", 40,
                                                   palette::ink, solutionSize);
    explanation.setRichText(false);
    widgets::fill(explanation.gameObject());
    display.solutionText = &explanation;
    // Prompt and explanation fill the same area, so one of them starts hidden.
    explanation.gameObject().setActive(false);
    engine::Text& prompt =
        widgets::makeLabel(engine, solutionArea.transform(), "QuizPrompt",
                           "Pick the answer you think is right. Every answer counts, right or wrong.", 42,
                           palette::inkSoft, solutionSize);
    widgets::fill(prompt.gameObject());

    GameObject& controls = engine.createObject("QuizControls", &card.transform());
    engine::RectTransform::of(controls).setSizeDelta(controlsSize);
    engine::Button& back =
        panelButton(engine, controls.transform(), "QuizBackButton", "Back", false, click, backSize);
    widgets::place(back.gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0}, backSize);
    // Destroys the root, taking the gate, the sounds and the canvas along with the panel. The
    // tile's handle then no longer holds a panel, and the quiz can be opened again.
    back.onClick.add([&engine, target = engine::Handle<GameObject>(root)] {
        if (target)
            engine.destroy(*target);
    });
    engine::Button& next = panelButton(engine, controls.transform(), "NextQuestionButton", "Next question",
                                       true, click, nextSize);
    widgets::place(next.gameObject(), {1, 0.5f}, {1, 0.5f}, {0, 0}, nextSize);
    // Without an answer there is nothing to move on from, so the button waits for OnAnswered.
    next.gameObject().setActive(false);
    // Hidden as it is pressed, so a second press cannot move on twice.
    showOn(next.onClick, next.gameObject(), false);
    next.onClick.add(engine::Handle(solution), &SolutionHandle::LoadNextQuestion);

    // One round: an answer hides the prompt and shows the explanation and the next button; moving
    // on clears the marks and restores the prompt.
    showOn(solution.OnAnswered, prompt.gameObject(), false);
    showOn(solution.OnAnswered, explanation.gameObject(), true);
    showOn(solution.OnAnswered, next.gameObject(), true);
    solution.OnTapToNextAnswer.add(engine::Handle(marks), &game::AnswerMarks::clear);
    showOn(solution.OnTapToNextAnswer, explanation.gameObject(), false);
    showOn(solution.OnTapToNextAnswer, prompt.gameObject(), true);
    // Saving is added ahead of loading; keep that order, as loading leaves the menu scene that the
    // gate belongs to.
    solution.OnAllQuestionsAnswered.add(engine::Handle(gate), &game::MenuArena::SaveAnsweredAll);
    solution.OnAllQuestionsAnswered.add(engine::Handle(scenes), &game::sceneManager::LoadArenaMode);

    panel.setActive(false); // the gate shows it when today's quiz is due
    return panel;
}

} // namespace

GameObject& buildArenaQuizPanel(engine::Engine& engine, game::sceneManager& scenes) {
    // Lives until the function returns, so it spans the gate's creation and the fields that are
    // assigned to the gate afterwards.
    engine::Engine::CreationBatch batch(engine);
    GameObject& root = widgets::makeCanvas(engine, "ArenaQuizPanel", sortingOrder);
    auto& gate = root.addComponent<game::MenuArena>();
    gate.sceneManager = &scenes;
    // With no questions the gate's questionsPanel is simply not assigned.
    if (std::optional<std::vector<PreQuestionsObjects>> questions = readQuiz(engine))
        gate.questionsPanel = &buildQuiz(engine, root, scenes, gate, std::move(*questions));
    return root;
}

namespace menu {

void addArenaDoor(const MenuWiring& wiring) {
    engine::Button& door = addFeatureTile(wiring, "ArenaButton", "Arena");
    // One panel at a time, however quickly the door is pressed twice.
    auto open = std::make_shared<engine::Handle<GameObject>>();
    // The handle sits behind a shared pointer so that copies of this callback see the same open
    // panel. The first press fills it, and later presses return early for as long as that panel
    // exists.
    door.onClick.add(
        [&engine = wiring.engine, scenes = engine::Handle<game::sceneManager>(wiring.scenes), open] {
            if (*open || !scenes)
                return;
            *open = &buildArenaQuizPanel(engine, *scenes);
        });
}

} // namespace menu

} // namespace scenes
