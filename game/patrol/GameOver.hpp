#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

#include <string>

namespace engine {
class Text;
}

namespace game {

// The loss panel: says what went wrong, gives one hint for the next try, and, when a violator got
// away, marks on the town the dead end it used (the panel leaves the town's edges in view).
class GameOver : public engine::Script {
public:
    engine::Handle<engine::Text> GameOverReason; // set by the scene
    engine::Handle<engine::Text> GameOverHint;   // the hint under the reason
    engine::Handle<engine::GameObject> escapeMarker; // a world object, hidden until an escape

    void gameOver(const std::string& reason);

    // The hint for a loss of this reason.
    static std::string hintFor(const std::string& reason);

private:
    void markEscape();
};

} // namespace game
