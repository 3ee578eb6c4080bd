/*
 * A repeating timer picks a random tip and stores it reshaped for others to read.
 */
#include "game/patrol/CubeTextManager.hpp"

#include "engine/core/Engine.hpp"

#include <algorithm>

namespace game {

void CubeTextManager::start() {
    invokeRepeating([this] { UpdateText(); }, firstTipDelay, tipInterval);
}

void CubeTextManager::UpdateText() {
    if (TipsToShow.empty())
        return;
    std::string tip =
        TipsToShow[static_cast<std::size_t>(random().range(0, static_cast<int>(TipsToShow.size()) - 1))];
    // Works on a copy, so the list keeps its spaces for the next pick.
    std::replace(tip.begin(), tip.end(), ' ', '\n');
    currentText = std::move(tip);
}

} // namespace game
