#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/CallbackList.hpp"

namespace game {
class AnswerMarks;
}

namespace game::TapTiles {

// The revive panel's course: an answer (the right or the wrong option, by role, whatever side
// it is shown on) locks both options, marks them and shows the solution with the continue
// control; continuing then revives the run or ends it. Each opening of the panel starts afresh.
//
// The scene binds what each step means: `OnRightAnswer` (the run's ReviveSuccessful) and
// `OnContinueAfterRight` (Revive), `OnWrongAnswer` (the failed-revive report) and
// `OnContinueAfterWrong` (GameOver).
class ReviveAnswer : public engine::Script {
public:
    engine::Handle<AnswerMarks> marks;         // options: the right one first, then the wrong one
    engine::Handle<engine::GameObject> prompt; // shown while asking, in the solution's place
    engine::Handle<engine::GameObject> solution;
    engine::Handle<engine::GameObject> continueButton;
    engine::CallbackList<> OnRightAnswer, OnWrongAnswer, OnContinueAfterRight, OnContinueAfterWrong;

    void onEnable() override;

    void AnswerRight();
    void AnswerWrong();
    // Only the first press after an answer counts.
    void Continue();

private:
    enum class Step { Asking, AnsweredRight, AnsweredWrong, Done };
    void answer(bool right);

    Step step_ = Step::Asking;
};

} // namespace game::TapTiles
