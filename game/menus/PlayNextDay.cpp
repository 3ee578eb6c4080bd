/*
 * Works out the day to play from the saved progress: start uses it for the button and its label,
 * and Play reads it afresh on the click before asking the scene manager for the scene.
 */
#include "game/menus/PlayNextDay.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/menus/LockdownLocksManager.hpp"
#include "game/menus/sceneManager.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace game {

void PlayNextDay::start() {
    const int day = nextDay();
    if (auto* button = gameObject().getComponent<engine::Button>())
        button->setInteractable(day > 0);
    if (label)
        label->setText(day > 0 ? fmt::format("Play day {}", day) : std::string("Play"));
}

void PlayNextDay::Play() {
    const int day = nextDay();
    if (day <= 0)
        return;
    // Day 4 with loadIndexStartsFrom 3 loads index 6.
    if (auto* scenes = engine().findObjectOfType<sceneManager>())
        scenes->LoadScene(day + loadIndexStartsFrom - 1);
}

int PlayNextDay::nextDay() const {
    const int open = LockdownLocksManager::unlockedCount(SaveGame(engine().persistentDataPath(), log()));
    // With 12 days, winning day 12 gives 13, cut back to 12; an event limit of 0 gives 0, which
    // leaves the button unclickable.
    return std::clamp(open, 0, dayCount);
}

} // namespace game
