/*
 * Copies coins and cure from the save to whichever labels and bar are set.
 */
#include "game/research/LabWallet.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"

#include <algorithm>

namespace game {

void LabWallet::Refresh() {
    const SaveGame save(engine().persistentDataPath(), log());
    // A stored 130 shows as 100%, a negative value as 0%.
    const int cure = std::clamp(save.load(keys::cure, 0), 0, fullCure);
    if (coinsText)
        coinsText->setText(std::to_string(save.load(keys::coins, 0)));
    if (cureText)
        cureText->setText("Cure " + std::to_string(cure) + "%");
    // The cast avoids integer division, which would give 0 for 45 instead of 0.45.
    if (cureBar)
        cureBar->setFillAmount(static_cast<float>(cure) / fullCure);
}

} // namespace game
