/*
 * Draws a question at random and writes it to the labels and option buttons. LoadNextQuestion()
 * picks an index and hands it to LoadQuestion(), which fills in missing options, records the index
 * and updates the display. current() and correctOptions() read that index back, so they answer for
 * the question last loaded.
 */
#include "game/arena/QuestionDisplay.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Text.hpp"

#include <fmt/format.h>

namespace game::ArenaPreQuestions {

namespace {

void show(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label)
        label->setText(text);
}

// A label that is unset or has no parent gives null, and the caller then leaves the button alone.
engine::GameObject* buttonOf(const engine::Handle<engine::Text>& label) {
    engine::Transform* parent = label ? label->transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

} // namespace

void QuestionDisplay::awake() {
    LoadNextQuestion();
}

void QuestionDisplay::LoadNextQuestion() {
    totalNoOfQuestions = static_cast<int>(questionsObjects.size());
    if (totalNoOfQuestions == 0) {
        log().error("The arena quiz has no questions to show");
        return;
    }
    currentQuestionID = random().range(0, totalNoOfQuestions - 1);
    LoadQuestion(currentQuestionID);
}

void QuestionDisplay::LoadQuestion(int loadQuestionNumber) {
    if (loadQuestionNumber < 0 || loadQuestionNumber >= static_cast<int>(questionsObjects.size()))
        return;
    PreQuestionsObjects& question = questionsObjects[static_cast<std::size_t>(loadQuestionNumber)];
    // This must come before the options are read: a question with 2 answers and `numberOfOptions`
    // 4 gets two empty ones, which keeps the indexing in the loop below in range.
    question.fillUp();
    currentQuestionID = loadQuestionNumber;
    // Counts each load, repeats included; an index refused above is not counted.
    ++QuestionsDispayed;
    show(currentQuestionDisplayText, fmt::format("Question {} of {}", QuestionsDispayed, questionsPerQuiz));
    show(questionText, question.questionText);
    show(solutionText, question.solutionText);
    for (std::size_t i = 0; i < optionsText.size(); ++i) {
        engine::GameObject* button = buttonOf(optionsText[i]);
        // With `numberOfOptions` 3, buttons 0 to 2 are shown and button 3 is hidden, its label
        // keeping its earlier text.
        const bool shown = static_cast<int>(i) < question.numberOfOptions;
        if (button)
            button->setActive(shown);
        if (shown)
            show(optionsText[i], question.AnswerText[i].AnswerText);
    }
}

// The index starts at 0, so with an empty list the range check gives null.
const PreQuestionsObjects* QuestionDisplay::current() const {
    if (currentQuestionID < 0 || currentQuestionID >= static_cast<int>(questionsObjects.size()))
        return nullptr;
    return &questionsObjects[static_cast<std::size_t>(currentQuestionID)];
}

// Stops at the shorter of `numberOfOptions` and the stored answers, and comes back empty when
// there is no current question.
std::vector<bool> QuestionDisplay::correctOptions() const {
    std::vector<bool> correct;
    if (const PreQuestionsObjects* question = current())
        for (int i = 0; i < question->numberOfOptions && i < static_cast<int>(question->AnswerText.size());
             ++i)
            correct.push_back(question->AnswerText[static_cast<std::size_t>(i)].isCorrectAnswer);
    return correct;
}

} // namespace game::ArenaPreQuestions
