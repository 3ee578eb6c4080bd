#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace game {

// Knows which day this scene is and keeps the day's records in the saved state: the started
// marker, the outcome history ("T" per win, "F" per loss, oldest first), the furthest day won and
// the day-lost event.
class DayManager : public engine::Script {
public:
    enum class DayEndDetail {
        loose = 0,
        win = 1,
    };

    // The day scene's one DayManager, set when its object is created.
    static engine::Handle<DayManager> instance;

    int currentDay = 0; // set by the scene; day 0 is the tutorial
    // Set by the scene: false for a player's own day (a level file played on its own), which
    // records its outcome like any day but never moves the campaign's furthest day.
    bool campaignDay = true;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Appends the outcome letter to the day's history, first rewriting older histories that held
    // whole words ("loose", "win") into letters.
    void DayEndProgress(DayEndDetail detail);
    // Sends "Level{day}Lost" with the day's history, what was left of it and its traces.
    void DayLost(int NPCRemaining, int maxMultiplier, int timerRemaining);
    // Records the day as the furthest won when it is; Continue then leads on from its scene.
    // Does nothing on a player's own day.
    void SaveDayComplete();
};

} // namespace game
