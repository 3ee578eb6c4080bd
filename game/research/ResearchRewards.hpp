#pragma once

#include "game/research/Questions.hpp"

#include <string>

namespace game {

// What a research of each difficulty takes and pays, in normal play and in the special event (where
// researches take minutes instead of seconds).
struct ResearchRewards {
    int researchSeconds = 0;
    std::string researchTimeText; // "Research Time : 6 sec"
    int coins = 0;
    int sanitizer = 0;    // bottles shown on the card and granted at the right answer
    int curePoints = 0;   // added to "cure"
    std::string cureText; // "4%"
    int eventScoreBase = 0;

    static ResearchRewards of(Questions::Difficulty difficulty, bool event);
};

} // namespace game
