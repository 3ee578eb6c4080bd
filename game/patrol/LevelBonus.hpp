#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Sprite.hpp"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class SaveGame;

// One reward item on the day-complete panel: coins (paid or only shown), a cure-research point, or a
// sanitizer bottle.
class LevelBonus : public engine::Script {
public:
    // A level's coins: the same amount whether paid or only shown.
    static int coinsForLevel(int level);
    // Adds a level's coins to the saved balance (saturating at the largest int).
    static void payCoins(SaveGame& save, int level);

    engine::Sprite coins, dna; // pictures, set by the template
    engine::Handle<engine::Image> lvlBonusImage;
    engine::Handle<engine::Text> amount;

    // Sets the item up for `level`: extra "sanitizer" or "dna" picks that reward, anything else is
    // coins, added to the saved balance when `rewarded`. The second argument has no effect.
    void UpdateBonuses(int level, bool unused, const std::string& extra, bool rewarded);
};

} // namespace game
