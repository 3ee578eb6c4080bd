#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Screen.hpp"

#include <optional>

namespace game {

// Asks for the scene's screen orientation when the scene starts: portrait when
// `SetOrientationToVertical`, else landscape (left). The request goes to the engine's screen,
// where the platform layer answers it (a desktop window turns to it unless the player has sized
// the window themselves).
class ScreenOrientation : public engine::Script {
public:
    bool SetOrientationToVertical = true;

    void start() override;

    // What the scene asked for; none before it started.
    std::optional<engine::Screen::Orientation> requestedOrientation() const { return requested_; }

private:
    std::optional<engine::Screen::Orientation> requested_;
};

} // namespace game
