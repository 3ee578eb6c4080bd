#include "game/patrol/DayManager.hpp"

#include "engine/core/Engine.hpp"
#include "game/foundation/Saturating.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/DayEndEvent.hpp"
#include "game/patrol/LevelProgressEvents.hpp"

#include <algorithm>

namespace game {

engine::Handle<DayManager> DayManager::instance;

namespace {

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

void DayManager::awake() {
    instance = this;
}

void DayManager::onDestroy() {
    if (instance.get() == this)
        instance.reset();
}

void DayManager::start() {
    SaveGame save(engine().persistentDataPath(), engine().log());
    const auto started = keys::levelStarted(currentDay);
    if (!save.exists(started))
        save.save(started, 0);
    save.save(started, std::max(save.load(started, 0), currentDay));
}

void DayManager::DayEndProgress(DayEndDetail detail) {
    SaveGame save(engine().persistentDataPath(), engine().log());
    const auto history = keys::levelProgress(currentDay);
    if (!save.exists(history))
        save.save(history, std::string());

    // Histories written by older versions held whole words.
    std::string letters = save.load(history, std::string());
    replaceAll(letters, "loose", "F");
    replaceAll(letters, "win", "T");
    save.save(history, letters);

    save.save(history, save.load(history, std::string()) + (detail == DayEndDetail::win ? "T" : "F"));
}

// Neither key ever goes down: not on replaying an earlier day, and not when one of them could not
// be read (it then reads as 0). Day N sits at build index N + 2, so each key holds the other up.
void DayManager::SaveDayComplete() {
    // A player's own day has no place in the campaign: its number (any up to 99) would open days
    // never won, and its build index, past the end of the list, would send Continue nowhere.
    if (!campaignDay)
        return;
    SaveGame save(engine().persistentDataPath(), engine().log());
    constexpr int dayToIndex = 2;
    const int storedDay = save.load(keys::maxDayCompleted);
    const int storedIndex = save.load(keys::maxDayIndex, dayToIndex);
    const int furthestDay = std::max({storedDay, saturatingAdd(storedIndex, -dayToIndex), currentDay});
    // Continue leads on from the furthest day won. A day built outside any scene load (a test's)
    // has no index; its number stands for it.
    const int buildIndex =
        engine().activeSceneIndex() >= 0 ? engine().activeSceneIndex() : currentDay + dayToIndex;
    const int furthestIndex =
        std::max(storedIndex, currentDay == furthestDay ? buildIndex : saturatingAdd(furthestDay, dayToIndex));
    if (furthestDay != storedDay)
        save.save(keys::maxDayCompleted, furthestDay);
    if (furthestIndex != storedIndex)
        save.save(keys::maxDayIndex, furthestIndex);
}

void DayManager::DayLost(int NPCRemaining, int maxMultiplier, int timerRemaining) {
    SaveGame save(engine().persistentDataPath(), engine().log());
    const auto* trace = LevelProgressEvents::instance.get();
    const engine::AnalyticsParameters parameters{
        {"DayProgression", save.load(keys::levelProgress(currentDay), std::string())},
        {"NPCRemaining", NPCRemaining},
        {"MaxMultiplier", maxMultiplier},
        {"TimerRemaining", timerRemaining},
        {"SanitizerUsedRemain", DayEndEvent::sanitizerUsedRemain(save)},
        {"Events", trace ? trace->progress : std::string()},
        {"Distance", trace ? trace->distTravProgress : std::string()},
    };
    DayEndEvent::send(engine(), fmt::format("Level{}Lost", currentDay), parameters, /*logResult=*/true);
}

} // namespace game
