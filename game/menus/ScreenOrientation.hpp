#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Screen.hpp"

#include <optional>

namespace game {

// Asks for the scene's screen orientation when the scene starts: portrait when
// `SetOrientationToVertical`, else landscape (left).
//
// The engine has no way yet to turn the display (a phone build would pass it to the system as an
// orientation hint); until it has, the request is kept here, where the platform layer can read it.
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
