#pragma once

#include "game/foundation/SaveKey.hpp"

#include <string>

// Every key of the saved state, in one place: scripts of different scenes never call each other, they
// meet here, so this table is the contract between them. Each key comes with its kind and, in the
// comment, the default its readers pass ("none" = the load without a default, giving the kind's zero
// value). Numbered keys carry the number in decimal without leading zeros.
namespace game::keys {

namespace detail {
template <SaveValue T>
SaveKey<T> numbered(const char* prefix, int number, const char* suffix = "") {
    return SaveKey<T>(prefix + std::to_string(number) + suffix);
}
} // namespace detail

// Patrol days

// "level{day}started", 0: holds the day number once that day has started
inline SaveKey<int> levelStarted(int day) {
    return detail::numbered<int>("level", day, "started");
}
// "level{day}Progress", "" / none: one letter per finished attempt, "T" a win, "F" a loss
inline SaveKey<std::string> levelProgress(int day) {
    return detail::numbered<std::string>("level", day, "Progress");
}
inline const SaveKey<int> maxDayCompleted{"maxDayCompleted"};       // 0 / none
inline const SaveKey<int> maxDayIndex{"maxDayIndex"};               // 2: build index of the furthest won day
inline const SaveKey<int> totalNPCKilled{"totalNPCKilled"};         // 0
inline const SaveKey<int> touchKilledNPC{"TouchKilledNPC"};         // 0
inline const SaveKey<int> totalWin{"TotalWin"};                     // 0
inline const SaveKey<int> totalLooseByTime{"TotalLooseByTime"};     // 0
inline const SaveKey<int> totalLooseByDie{"TotalLooseByDie"};       // 0
inline const SaveKey<int> fullHealthWin{"fullHealthWin"};           // 0
inline const SaveKey<int> availableSanitizer{"availableSanitizer"}; // 0 / none

// Experience and coins
inline const SaveKey<int> xp{"XP"};                     // 0
inline const SaveKey<int> currentLevel{"currentLevel"}; // 0
inline const SaveKey<int> requiredXP{"requiredXP"};     // currentLevel * 100 + 1000
inline const SaveKey<int> coins{"coins"};               // 0 / none

// Research lab

// "Q{question}tries", 0 / none: > 0 wrong tries so far, -n solved after n tries
inline SaveKey<int> questionTries(int question) {
    return detail::numbered<int>("Q", question, "tries");
}
// "myth{card}", false: the card has been shown
inline SaveKey<bool> myth(int card) {
    return detail::numbered<bool>("myth", card);
}
inline const SaveKey<int> researchingIndex{"researchingIndex"}; // 0
inline const SaveKey<int> cure{"cure"};                         // 0
inline const SaveKey<bool> enableResearch{"EnableResearch"};    // false, read after exists
// Read only after exists:
inline const SaveKey<engine::DateTime> researchEndTime{"researchEndTime"};
inline const SaveKey<engine::DateTime> timeOfAnsweringEndsAt{"timeOfAnsweringEndsAt"};

// Arena

// Today minus one day:
inline const SaveKey<engine::DateTime> lastAnsweredPreQuestions{"LastAnsweredPreQuestions"};

// Profile, menus and garage

// "attempt{buildIndex}", 1: attempt number in the scene with that build index
inline SaveKey<int> attempt(int buildIndex) {
    return detail::numbered<int>("attempt", buildIndex);
}
inline const SaveKey<int> age{"age"};                            // 0, 18
inline const SaveKey<std::string> gender{"gender"};              // "-", "M"
inline const SaveKey<std::string> occupation{"occupation"};      // ""
inline const SaveKey<std::string> city{"city"};                  // "-", ""
inline const SaveKey<std::string> username{"username"};          // ""
inline const SaveKey<bool> patch1{"Patch1"};                     // tested with exists only
inline const SaveKey<int> car{"car"};                            // 0 / none
inline const SaveKey<UnlockedCars> unlockedCars{"UnlockedCars"}; // empty list
inline const SaveKey<int> sceneOffset{"sceneOffset"};            // written only, always 3

// Special event
inline const SaveKey<bool> ziq2020Enrolled{"ZIQ2020Enrolled"};                  // none
inline const SaveKey<int> ziq2020Score{"ZIQ2020Score"};                         // none
inline const SaveKey<std::string> serverEnvironment{"serverEnvironment"};       // written only
inline const SaveKey<int> ziq2020MaxRemoteLevel{"ZIQ2020MaxRemoteLevel"};       // none
inline const SaveKey<int> ziq2020MaxRemoteResearch{"ZIQ2020MaxRemoteResearch"}; // none
// None:
inline const SaveKey<std::vector<DayLeaderBoard>> ziq2020DayLeaderBoards{"ZIQ2020dayLeaderBoards"};

// The game's own settings and records, beyond the keys above. Names follow the same conventions:
// lowerCamelCase, numbered keys with the number in decimal.

inline const SaveKey<std::string> driveMode{"driveMode"}; // "joystick": "joystick" or "tap" (tap the road)
inline const SaveKey<bool> soundOn{"soundOn"};              // true: sound and music switch
inline const SaveKey<int> musicVolume{"musicVolume"};       // 80: percent, 0 to 100
inline const SaveKey<int> effectsVolume{"effectsVolume"};   // 100: percent, 0 to 100
// "tutorialChoice", "": what the player chose when offered the tutorial: "play" or "skip"
inline const SaveKey<std::string> tutorialChoice{"tutorialChoice"};
// "day{day}Stars", 0: the best result of that day, 1 to 3 stars (won; won with full health; won
// with more than half the clock left)
inline SaveKey<int> dayStars(int day) {
    return detail::numbered<int>("day", day, "Stars");
}
// "day{day}BestScore", 0: the best final score of that day
inline SaveKey<int> dayBestScore(int day) {
    return detail::numbered<int>("day", day, "BestScore");
}
// "achievement{Name}", false: that achievement is unlocked. {Name} is the achievement's name with
// its first letter in upper case: achievementTutorialComplete, achievementLevel5Complete,
// achievementLevel9Complete, achievementLevel10Complete, achievementWonWithFullHealth
inline SaveKey<bool> achievementUnlocked(std::string name) {
    if (!name.empty() && name.front() >= 'a' && name.front() <= 'z')
        name.front() = static_cast<char>(name.front() - 'a' + 'A');
    return SaveKey<bool>("achievement" + name);
}

} // namespace game::keys
