/*
 * Fills one reward item and, for coins, can also pay them into the save. UpdateBonuses sets both
 * the picture and the label on each path, so nothing of an earlier reward stays visible. The shown
 * and paid amounts both come from coinsForLevel and so agree.
 */
#include "game/patrol/LevelBonus.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/ScoreManager.hpp"

namespace game {

namespace {

void showPicture(const engine::Handle<engine::Image>& image, const engine::Sprite* picture) {
    if (!image)
        return;
    image->setEnabled(picture != nullptr);
    if (picture)
        image->setSprite(*picture);
}

void showAmount(const engine::Handle<engine::Text>& label, const std::string* text) {
    if (!label)
        return;
    label->setEnabled(text != nullptr);
    if (text)
        label->setText(*text);
}

} // namespace

int LevelBonus::coinsForLevel(int level) {
    // A level that levelInRange leaves at 3 gives 3 * 50 + 1000 = 1150 coins.
    return ScoreManager::levelInRange(level) * 50 + 1000;
}

void LevelBonus::payCoins(SaveGame& save, int level) {
    save.add(keys::coins, coinsForLevel(level));
}

void LevelBonus::UpdateBonuses(int level, bool /*unused*/, const std::string& extra, bool rewarded) {
    if (extra == "sanitizer") {
        const std::string name = "Sanitizer";
        showPicture(lvlBonusImage, nullptr);
        showAmount(amount, &name);
    } else if (extra == "dna") {
        showPicture(lvlBonusImage, &dna);
        showAmount(amount, nullptr);
    } else {
        const int paid = coinsForLevel(level);
        const std::string text = std::to_string(paid);
        showPicture(lvlBonusImage, &coins);
        showAmount(amount, &text);
        // Each call with rewarded set pays again, so redrawing a paid item must pass false; the
        // other two rewards ignore the flag.
        if (rewarded) {
            SaveGame save(engine().persistentDataPath(), engine().log());
            payCoins(save, level);
        }
    }
}

} // namespace game
