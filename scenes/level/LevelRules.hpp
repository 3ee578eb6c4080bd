#pragma once

#include "scenes/level/LevelFile.hpp"
#include "scenes/level/LevelMapPlaces.hpp"

namespace scenes {

// The rules a whole day must keep to be played: the car and the violators on roads, a violator to
// catch on a catch day, every road reachable from the car's start, a wanderer that can walk its
// route (and drop bombs, when the day has them), and tip blocks that someone can pass.
// They hold for any LevelFile, read from text or made in code.
class LevelRules {
public:
    // Throws LevelError at the offending cell.
    static void check(const LevelFile& level, const LevelMapPlaces& places);
};

} // namespace scenes
