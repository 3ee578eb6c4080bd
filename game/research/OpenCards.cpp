#include "game/research/OpenCards.hpp"

#include <algorithm>
#include <cstdint>

namespace game {

int OpenCards::count(int experienceLevel, int questionCount, bool event, int eventCap) {
    const std::int64_t questions = std::max(questionCount, 0);
    const std::int64_t level = std::max(experienceLevel, 0);
    if (!event)
        return static_cast<int>(std::min(level, questions));
    // Card i is open while 5 i + 4 < min(level + 1, 5 M + 1), M = min(questions, cap): that is
    // i < min(level + 1, 5 M + 1) / 5.
    const std::int64_t cap = std::min<std::int64_t>(questions, std::max(eventCap, 0));
    const std::int64_t bound = std::min(level + 1, 5 * cap + 1);
    return static_cast<int>(std::min(bound / 5, questions));
}

} // namespace game
