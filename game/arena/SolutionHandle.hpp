#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/CallbackList.hpp"

#include <string>

namespace game::ArenaPreQuestions {

class QuestionDisplay;

// Judges the quiz's answers and counts the questions: each answer is noted for analytics
// ("4 Y, " for question 4 answered right, "1 2, " for question 1 answered with option 2); after
// the third move-on the notes go out as the event "ArenaPreQuestions" and the quiz hands over.
// Wrong answers count like right ones: three wrong answers still open the arena.
//
// The scene binds `OnAnswered` (lock the options, show the solution and the move-on control),
// `OnTapToNextAnswer` (clear them away) and `OnAllQuestionsAnswered` (save the day, open the arena).
class SolutionHandle : public engine::Script {
public:
    static constexpr const char* eventName = "ArenaPreQuestions";

    engine::Handle<QuestionDisplay> questionDisplay;
    engine::CallbackList<> OnAnswered, OnTapToNextAnswer, OnAllQuestionsAnswered;
    std::string AnalyticsToSend;
    int numberOfQuestionsAnswered = 0;

    // Bound to the option buttons, each with its index 0 to 3.
    void AnswerHandle(int answeredIndex);
    // Bound to the control that moves on after an answer.
    void LoadNextQuestion();
};

} // namespace game::ArenaPreQuestions
