#pragma once

namespace game {

// How many research cards are open, from the front of the list: in normal play question k opens at
// experience level k + 1; in the special event question i opens at level 5 i + 4 (4, 9, 14, ...)
// and no more than the event's remote cap. Any level, however large or negative (a corrupt save),
// gives a count from 0 to the number of questions.
struct OpenCards {
    static int count(int experienceLevel, int questionCount, bool event, int eventCap);
};

} // namespace game
