/*
 * Fills the score texts by position on each enable, showing the not-won text where the save has no
 * score above zero.
 */
#include "game/services/BestDayScores.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"

#include <fmt/format.h>

namespace game {

void BestDayScores::onEnable() {
    const SaveGame save(engine().persistentDataPath(), log());
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (!scores[i])
            continue;
        // Index 0 is day 1, so scores[2] reads day 3; an empty handle is skipped without shifting
        // the later days.
        const auto key = keys::dayBestScore(static_cast<int>(i) + 1);
        const int best = save.exists(key) ? save.load(key, 0) : 0;
        scores[i]->setText(best > 0 ? fmt::format("{} XP", best) : notWonText);
    }
}

} // namespace game
