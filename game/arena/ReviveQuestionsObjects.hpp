#pragma once

#include <string>
#include <vector>

namespace game::TapTiles {

// One revive question, as the content file holds it. Its place in the list is its id in
// analytics, so questions are only ever appended.
struct ReviveQuestionsObjects {
    std::string QuestionText;
    std::string CorrectAnswerText;
    std::vector<std::string> WrongAnswerText; // the panel shows the first
    std::string SolutionText;
    std::string source; // the public health guidance it rests on; never shown
};

} // namespace game::TapTiles
