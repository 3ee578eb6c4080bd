#pragma once

#include "scenes/level/LevelFile.hpp"
#include "scenes/level/LevelLoader.hpp"

#include <filesystem>
#include <string_view>

namespace test {

// A day small enough to read at a glance and to step through in a scene test: one ring road
// around a tip block, the car in the south-west, one violator in the north-east, and a wanderer
// walking between two far corners with bombs.
inline constexpr std::string_view tutorialLevelText = R"(# A tutorial-sized day for tests
day: 0
title: Fixture
type: CatchPeople
countdown: 60
checkpoints: 2
car-speed: 5
violator-speed: 1.5
bombs: on
bomb-damage: 10
tip: Stay home
tip: Wash your hands

map:
%%%%%%%
%1...V%
%.%T%.%
%C...2%
%%%%%%%
)";

inline scenes::LevelFile tutorialLevel() {
    return scenes::LevelLoader::parse(tutorialLevelText, "tutorial.level");
}

// The shipped level files, found from this source file so the tests run from any directory.
inline std::filesystem::path shippedLevelDir() {
    return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "assets" / "levels";
}

} // namespace test
