/*
 * Handles a question in two calls: AnswerHandle appends a note and fires OnAnswered, then
 * LoadNextQuestion counts the question and either asks the display for another or sends the
 * collected notes. Each AnswerHandle call adds a note, so one note per question depends on the
 * OnAnswered listeners locking the options.
 */
#include "game/arena/SolutionHandle.hpp"

#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"
#include "game/arena/QuestionDisplay.hpp"

#include <fmt/format.h>

namespace game::ArenaPreQuestions {

void SolutionHandle::AnswerHandle(int answeredIndex) {
    const PreQuestionsObjects* question = questionDisplay ? questionDisplay->current() : nullptr;
    if (!question || answeredIndex < 0 || answeredIndex >= static_cast<int>(question->AnswerText.size()))
        return;
    const int id = questionDisplay->currentQuestionID;
    if (question->AnswerText[static_cast<std::size_t>(answeredIndex)].isCorrectAnswer) {
        AnalyticsToSend += fmt::format("{} Y, ", id);
        log().info("You answered correctly");
    } else {
        AnalyticsToSend += fmt::format("{} {}, ", id, answeredIndex);
        log().info("You answered WRONG!");
    }
    OnAnswered.invoke();
}

void SolutionHandle::LoadNextQuestion() {
    ++numberOfQuestionsAnswered;
    OnTapToNextAnswer.invoke();
    // The count was raised above, so the call that reaches questionsPerQuiz loads nothing more and
    // goes on to send the notes.
    if (numberOfQuestionsAnswered < QuestionDisplay::questionsPerQuiz) {
        if (questionDisplay)
            questionDisplay->LoadNextQuestion();
        return;
    }
    engine::PlatformServices::of(engine()).analytics().customEvent(eventName,
                                                                   {{"Answers Given", AnalyticsToSend}});
    OnAllQuestionsAnswered.invoke();
    log().info("Ready for Arena mode");
}

} // namespace game::ArenaPreQuestions
