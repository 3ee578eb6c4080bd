/*
 * Draws a random index into the question list when the component is enabled, stores it here and in
 * the GameManager, and fills the labels from that entry.
 */
#include "game/arena/ReviveQuestionLoader.hpp"

#include "engine/core/Random.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/GameManager.hpp"

namespace game::TapTiles {

namespace {

void show(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label)
        label->setText(text);
}

} // namespace

void ReviveQuestionLoader::onEnable() {
    if (reviveQuestions.empty())
        return;
    // Both ends of the range can be drawn, hence the - 1: three questions give 0, 1 or 2. The
    // empty list has to return first, as it would ask for 0 to -1.
    questionID = random().range(0, static_cast<int>(reviveQuestions.size()) - 1);
    if (GameManager* manager = GameManager::instance.get())
        manager->ReviveQuestionNumber = questionID;
    const ReviveQuestionsObjects& question = reviveQuestions[static_cast<std::size_t>(questionID)];
    show(questionText, question.QuestionText);
    show(answerText, question.CorrectAnswerText);
    show(wrongAnswerText,
         question.WrongAnswerText.empty() ? std::string() : question.WrongAnswerText.front());
    show(solutionText, question.SolutionText);
}

} // namespace game::TapTiles
