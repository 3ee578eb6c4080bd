/*
 * Runs the revive question as a small state machine: asking, answered right or wrong, then done.
 * Each press checks `step_` first, so a repeated one does nothing until onEnable() starts again.
 */
#include "game/arena/ReviveAnswer.hpp"

#include "game/arena/AnswerMarks.hpp"

namespace game::TapTiles {

namespace {

void show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object)
        object->setActive(shown);
}

} // namespace

void ReviveAnswer::onEnable() {
    step_ = Step::Asking;
    if (marks)
        marks->clear();
    show(prompt, true);
    show(solution, false);
    show(continueButton, false);
}

void ReviveAnswer::AnswerRight() {
    answer(true);
}

void ReviveAnswer::AnswerWrong() {
    answer(false);
}

void ReviveAnswer::answer(bool right) {
    if (step_ != Step::Asking)
        return;
    step_ = right ? Step::AnsweredRight : Step::AnsweredWrong;
    // Indexes go by role: a wrong answer marks option 1 as picked, while {true, false} still shows
    // option 0 as right.
    if (marks)
        marks->mark(right ? 0 : 1, {true, false});
    show(prompt, false);
    show(solution, true);
    show(continueButton, true);
    (right ? OnRightAnswer : OnWrongAnswer).invoke();
}

void ReviveAnswer::Continue() {
    if (step_ != Step::AnsweredRight && step_ != Step::AnsweredWrong)
        return;
    // Read before `step_` becomes Done, which no longer tells which answer was given.
    const bool right = step_ == Step::AnsweredRight;
    step_ = Step::Done;
    show(continueButton, false);
    (right ? OnContinueAfterRight : OnContinueAfterWrong).invoke();
}

} // namespace game::TapTiles
