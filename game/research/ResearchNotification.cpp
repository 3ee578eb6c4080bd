/*
 * Decides from saved data whether the badge should show, and applies the answer to its objects and
 * animator. onEnable checks at once and then repeats; onDisable stops the repetition, so nothing
 * is polled while the object is off.
 */
#include "game/research/ResearchNotification.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/WallClock.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/research/OpenCards.hpp"

namespace game {

void ResearchNotification::onEnable() {
    // One repeating check per badge, however often it is shown and hidden.
    if (repeating_)
        stopRoutine(repeating_);
    check();
    repeating_ = invokeRepeating([this] { check(); }, checkSeconds, checkSeconds);
}

void ResearchNotification::onDisable() {
    if (repeating_)
        stopRoutine(repeating_);
    repeating_ = {};
}

bool ResearchNotification::labNeedsPlayer() const {
    const SaveGame save(engine().persistentDataPath(), log());
    // A saved end means a research is under way or waiting for its answer, so the cards are not
    // looked at.
    if (save.exists(keys::researchEndTime))
        return engine().clock().now() >= save.load(keys::researchEndTime);
    const bool event = save.load(keys::ziq2020Enrolled, false);
    const int open = OpenCards::count(save.load(keys::currentLevel, 0), questionCount, event,
                                      event ? save.load(keys::ziq2020MaxRemoteResearch) : 0);
    // A count of 0 or more is unsolved, and the first such card settles the answer.
    for (int p = 0; p < open; ++p)
        if (save.load(keys::questionTries(p), 0) >= 0)
            return true;
    return false;
}

void ResearchNotification::check() {
    const bool needed = labNeedsPlayer();
    // Hiding happens only after the badge was shown, so until then the objects keep the state the
    // scene gave them.
    if (needed)
        Notify();
    else if (notify)
        showBadge(false);
}

void ResearchNotification::Notify() {
    showBadge(true);
}

void ResearchNotification::showBadge(bool shown) {
    notify = shown;
    for (const auto& object : toEnableOnNotify)
        if (object)
            object->setActive(shown);
    if (enableAnimator && anim)
        anim->setEnabled(shown);
}

} // namespace game
