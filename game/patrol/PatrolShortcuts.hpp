#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class Button;
}

namespace game {

// Keyboard stand-ins for the day's buttons on a desktop: Space starts the day, C opens or closes
// the checkpoint placer, S uses a bottle of sanitizer. Each presses its button, so a key does
// exactly what a tap would and nothing when the button is hidden or unavailable.
class PatrolShortcuts : public engine::Script {
public:
    static constexpr const char* startKey = "Space";
    static constexpr const char* checkpointKey = "C";
    static constexpr const char* sanitizerKey = "S";

    engine::Handle<engine::Button> startButton;
    engine::Handle<engine::Button> checkpointButton;
    engine::Handle<engine::Button> sanitizerButton;

    void update() override;
};

} // namespace game
