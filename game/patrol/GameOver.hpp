#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string>

namespace engine {
class Text;
}

namespace game {

// The loss panel: shows itself with the reason the day was lost.
class GameOver : public engine::Script {
public:
    engine::Handle<engine::Text> GameOverReason; // set by the scene

    void gameOver(const std::string& reason);
};

} // namespace game
