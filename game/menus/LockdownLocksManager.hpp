#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <vector>

namespace game {

class LevelSelectButton;
class SaveGame;

// Opens the level select's day buttons a player has earned: one more than the furthest day won,
// counted from the front of the list. A player in the special event can open no more than the
// event's limit, and the buttons the limit releases beyond that get the released look.
class LockdownLocksManager : public engine::Script {
public:
    int maxDayCompleted = 0; // the number of open buttons, once the screen has started
    std::vector<engine::Handle<LevelSelectButton>> levelSelectButtons; // in day order

    void start() override;

    // Sets every button's state from `maxDayCompleted` and the event's limit.
    void showLocks();

    // How many days, from day 1, the saved state opens.
    static int unlockedCount(const SaveGame& save);
};

} // namespace game
