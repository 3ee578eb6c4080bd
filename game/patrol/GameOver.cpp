#include "game/patrol/GameOver.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void GameOver::gameOver(const std::string& reason) {
    gameObject().setActive(true);
    if (GameOverReason)
        GameOverReason->setText(reason);
}

} // namespace game
