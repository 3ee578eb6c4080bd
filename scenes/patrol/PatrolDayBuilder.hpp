#pragma once

#include "engine/core/Engine.hpp"
#include "scenes/level/LevelFile.hpp"
#include "scenes/patrol/PatrolDay.hpp"

#include <filesystem>

namespace scenes {

// Makes a whole patrol day from its level file, as a scene editor would lay it out: the rules
// (referee, day records, scoring, trace, sounds, tips), the town (PatrolWorldBuilder), the
// screen (PatrolHudBuilder), the panels (PatrolPanelsBuilder), the pause trigger, the keyboard
// shortcuts and the long-lived services. The authoring steps of the road grid run here, once
// everything is in place; play never runs them.
//
// The day opens frozen behind its start panel: StartButton lets time run.
class PatrolDayBuilder {
public:
    // `buildIndex`: where the day sits in the build list (day N at N + 2). The day-complete panel
    // offers the next day when the list holds one after it: not after the last shipped day, whose
    // next scene is no patrol day, nor after a player's own day at the end of the list.
    PatrolDayBuilder(engine::Engine& engine, const LevelFile& level, int buildIndex);

    // Builds the day into the running scene. A level that breaks the rules of a playable day is
    // refused with a LevelError before anything is built.
    PatrolDay build();

private:
    void buildRules();
    void buildInput();

    bool offersNextDay() const;

    engine::Engine& engine_;
    const LevelFile& level_;
    int buildIndex_;
    PatrolDay day_;
};

// What a patrol day's scene builder does: PatrolDayBuilder(engine, level, buildIndex).build().
PatrolDay buildPatrolDay(engine::Engine& engine, const LevelFile& level, int buildIndex);

// A player's own day (the command line's --level FILE): reads and checks the file, then adds the
// day after the build list and asks for it to load on the next frame (see playLevel); returns its
// build index. A file that does not load throws LevelError with the loader's message (file, line
// and column) before anything is added or built.
int loadPatrolDayFile(engine::Engine& engine, const std::filesystem::path& file);

} // namespace scenes
