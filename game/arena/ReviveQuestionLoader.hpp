#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "game/arena/ReviveQuestionsObjects.hpp"

#include <vector>

namespace engine {
class Text;
}

namespace game::TapTiles {

// Puts a random revive question on the panel each time the panel opens, and tells the run's
// GameManager which one it was.
class ReviveQuestionLoader : public engine::Script {
public:
    engine::Handle<engine::Text> questionText, answerText, wrongAnswerText, solutionText;
    std::vector<ReviveQuestionsObjects> reviveQuestions;
    int questionID = 0;

    void onEnable() override;
};

} // namespace game::TapTiles
