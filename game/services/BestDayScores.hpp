#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

// The local leaderboard: the player's best score on each day of the campaign, read from the saved
// state each time its panel opens.
class BestDayScores : public engine::Script {
public:
    inline static const std::string notWonText = "not won yet";

    std::vector<engine::Handle<engine::Text>> scores; // day 1 first

    void onEnable() override;
};

} // namespace game
