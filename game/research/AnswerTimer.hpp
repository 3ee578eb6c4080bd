#pragma once

#include "engine/core/DateTime.hpp"
#include "engine/ui/CallbackList.hpp"
#include "game/common/CountdownLooks.hpp"

namespace game {

// The answering countdown, on the lab's question panel so that it runs only while a question shows.
// Its deadline is a wall-clock time kept in the store ("timeOfAnsweringEndsAt") from the moment the
// question first shows until it is answered, so closing the game does not stop it: opening the
// question again, also after a restart, resumes the same deadline, and a deadline already past ends
// the answer at the first frame. The count shows whole seconds to the deadline, 0 to StartTime; a
// deadline that cannot be read, or lies further off than StartTime (the clock was put back),
// restarts at now + StartTime. It has the looks of every countdown (CountdownLooks).
class AnswerTimer : public CountdownLooks {
public:
    engine::CallbackList<> OnTimerComplete; // run when the time is over
    engine::DateTime timeOfAnsweringEndsAt;

    void onEnable() override;
    void update() override;

    // The answer is in: back to StartTime, the deadline forgotten.
    void resetTimer();
    // Stops the countdown and forgets the deadline, so the next question starts its own.
    void ForceTimeUp();
    // Ends the answer at the next frame.
    void CompleteTimer();

private:
    void restartDeadline();
    int secondsLeft();
};

} // namespace game
