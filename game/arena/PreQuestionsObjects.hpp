#pragma once

#include <string>
#include <vector>

namespace game::ArenaPreQuestions {

// One option of a quiz question.
struct Answer {
    std::string AnswerText;
    bool isCorrectAnswer = false;
};

// One question of the arena's daily quiz, as the content file holds it. Its place in the list is
// its id in analytics, so questions are only ever appended.
struct PreQuestionsObjects {
    static constexpr int maxOptions = 4;

    std::string questionText;
    int numberOfOptions = maxOptions; // options shown, 1 to 4
    std::vector<Answer> AnswerText;   // in display order
    std::string solutionText;
    std::string source; // the public health guidance it rests on; never shown

    // Fills the options up to `numberOfOptions` with empty wrong ones; extra options stay.
    void fillUp() {
        while (static_cast<int>(AnswerText.size()) < numberOfOptions)
            AnswerText.push_back({});
    }
};

} // namespace game::ArenaPreQuestions
