#include "game/patrol/DayManager.hpp"

#include "engine/core/Engine.hpp"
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

void DayManager::SaveDayComplete() {
    // A player's own day has no place in the campaign: its number (any up to 99) would open days
    // never won, and its build index, past the end of the list, would send Continue nowhere.
    if (!campaignDay)
        return;
    SaveGame save(engine().persistentDataPath(), engine().log());
    if (currentDay <= save.load(keys::maxDayCompleted))
        return;
    save.save(keys::maxDayCompleted, currentDay);
    // Continue leads on from the furthest day won, so replaying an earlier day must not move it back.
    // A day built outside any scene load (a test's) has no index; its number stands for it.
    const int buildIndex = engine().activeSceneIndex() >= 0 ? engine().activeSceneIndex() : currentDay + 2;
    save.save(keys::maxDayIndex, buildIndex);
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
