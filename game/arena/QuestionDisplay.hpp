#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "game/arena/PreQuestionsObjects.hpp"

#include <array>
#include <vector>

namespace engine {
class Text;
}

namespace game::ArenaPreQuestions {

// Shows a quiz question drawn at random, with its options on the first `numberOfOptions` of the
// four option buttons and the others hidden. Draws are independent, so a question may come again.
// The first question is loaded as the display wakes, before its first frame.
class QuestionDisplay : public engine::Script {
public:
    static constexpr int questionsPerQuiz = 3;

    engine::Handle<engine::Text> currentQuestionDisplayText, questionText, solutionText;
    // The option labels; the parent of each is that option's button.
    std::array<engine::Handle<engine::Text>, PreQuestionsObjects::maxOptions> optionsText;
    std::vector<PreQuestionsObjects> questionsObjects;
    int currentQuestionID = 0;
    int totalNoOfQuestions = 0;
    int QuestionsDispayed = 0;

    void awake() override;

    void LoadQuestion(int loadQuestionNumber);
    void LoadNextQuestion();

    const PreQuestionsObjects* current() const;
    // Whether each shown option is a right answer, in display order.
    std::vector<bool> correctOptions() const;
};

} // namespace game::ArenaPreQuestions
