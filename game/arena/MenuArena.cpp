/*
 * Chooses on waking between the quiz panel and the arena by comparing a saved date with the
 * clock's. SaveAnsweredAll() writes the date that answeredToday() reads.
 */
#include "game/arena/MenuArena.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/WallClock.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/menus/sceneManager.hpp"

namespace game {

void MenuArena::awake() {
    LoadArenaOrQuestions();
}

bool MenuArena::sameCalendarDate(const engine::DateTime& a, const engine::DateTime& b) {
    // The date fields are compared, not the instants, so values with different offsets match when
    // their dates do.
    return a.year() == b.year() && a.month() == b.month() && a.day() == b.day();
}

bool MenuArena::answeredToday() const {
    // One clock reading serves both the default and the comparison, so midnight cannot fall
    // between them.
    const engine::DateTime today = engine().clock().now();
    const SaveGame save(engine().persistentDataPath(), engine().log());
    return sameCalendarDate(save.load(keys::lastAnsweredPreQuestions, today.addDays(-1)), today);
}

void MenuArena::LoadArenaOrQuestions() {
    const bool answered = answeredToday();
    if (!answered && questionsPanel) {
        questionsPanel->setActive(true);
        return;
    }
    if (!answered)
        log().warning("The arena quiz cannot be asked today; the arena opens without it");
    // Records the decision, so it is set even when there is no `sceneManager` to carry it out.
    wentToArena_ = true;
    if (sceneManager)
        sceneManager->LoadArenaMode();
}

void MenuArena::SaveAnsweredAll() {
    const engine::WallClock& clock = engine().clock();
    SaveGame(engine().persistentDataPath(), engine().log())
        .save(keys::lastAnsweredPreQuestions, clock.startOfDay(clock.now()));
}

} // namespace game
