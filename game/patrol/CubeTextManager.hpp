#pragma once

#include "engine/core/Component.hpp"

#include <string>
#include <vector>

namespace game {

// Picks the tip the day's tip blocks show, a new one every few seconds.
class CubeTextManager : public engine::Script {
public:
    static constexpr float firstTipDelay = 0.1f;
    static constexpr float tipInterval = 5.0f;

    std::vector<std::string> TipsToShow; // set by the scene
    std::string currentText;             // the tip on show, one word per line

    void start() override;

    // A tip picked at random, one word per line (an empty list leaves the current tip).
    void UpdateText();
};

} // namespace game
