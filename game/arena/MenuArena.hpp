#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/DateTime.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace game {

class sceneManager;

// The arena's daily gate. It runs as it wakes: a player who passed the quiz today goes straight
// to the arena; anyone else gets the quiz. "Today" is the local date of the engine's clock; the
// day the quiz was passed is kept under "LastAnsweredPreQuestions" as that day's midnight, with
// its offset, and read as the calendar date it was written for. So a later time-zone change on
// the same local date does not ask twice, and any other date (yesterday, a date ahead after the
// clock was set back, the missing key's yesterday, a corrupt file's zero value) asks again.
//
// Nothing under way is cut short at midnight: the gate is asked only when the quiz opens, and a
// quiz finished after midnight counts for the day it was finished on.
class MenuArena : public engine::Script {
public:
    engine::Handle<game::sceneManager> sceneManager;
    // The quiz, shown when today's quiz is still due. Unset: there is no quiz to ask (its
    // questions could not be read), and the arena opens without the day being saved.
    engine::Handle<engine::GameObject> questionsPanel;

    void awake() override;

    void LoadArenaOrQuestions();
    void SaveAnsweredAll();

    // Whether the quiz was passed on the calendar date of `today`.
    bool answeredToday() const;
    static bool sameCalendarDate(const engine::DateTime& a, const engine::DateTime& b);

    // Which way the gate went: true when it sent the player on to the arena.
    bool wentToArena() const { return wentToArena_; }

private:
    bool wentToArena_ = false;
};

} // namespace game
