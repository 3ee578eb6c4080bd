/*
 * A fixed table by difficulty and mode: the event changes the research time and, for hard
 * questions, the sanitizer, while coins, cure and score base stay the same.
 */
#include "game/research/ResearchRewards.hpp"

namespace game {

ResearchRewards ResearchRewards::of(Questions::Difficulty difficulty, bool event) {
    switch (difficulty) {
    case Questions::Difficulty::medium:
        return event ? ResearchRewards{480, "Research Time : 8 min", 2500, 1, 5, "5%", 4000}
                     : ResearchRewards{8, "Research Time : 8 sec", 2500, 1, 5, "5%", 4000};
    case Questions::Difficulty::hard:
        return event ? ResearchRewards{720, "Research Time : 12 min", 5000, 1, 6, "6%", 5000}
                     : ResearchRewards{12, "Research Time : 12 sec", 5000, 2, 6, "6%", 5000};
    // Leaves the switch for the return below, which also serves a value outside the three
    // difficulties.
    case Questions::Difficulty::easy:
        break;
    }
    return event ? ResearchRewards{360, "Research Time : 6 min", 1000, 1, 4, "4%", 3000}
                 : ResearchRewards{6, "Research Time : 6 sec", 1000, 1, 4, "4%", 3000};
}

} // namespace game
