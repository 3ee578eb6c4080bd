#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Color.hpp"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

// The local achievements screen: for each achievement of AchievementsManager::all(), in that
// order, whether it is unlocked or still to get, and how many are unlocked, read from the saved
// state each time its panel opens.
class AchievementsBoard : public engine::Script {
public:
    inline static const std::string unlockedText = "Unlocked";
    inline static const std::string toGetText = "Still to get";

    std::vector<engine::Handle<engine::Text>> statuses; // one per achievement
    engine::Handle<engine::Text> summary;               // "2 of 5 unlocked"
    engine::Color unlockedColor = engine::Color::black();
    engine::Color toGetColor = engine::Color::black();

    void onEnable() override;
};

} // namespace game
