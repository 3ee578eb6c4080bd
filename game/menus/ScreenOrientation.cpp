/*
 * Turns the flag into an orientation, remembers it in `requested_` for later queries and passes it
 * to the engine's screen.
 */
#include "game/menus/ScreenOrientation.hpp"

#include "engine/core/Engine.hpp"

namespace game {

void ScreenOrientation::start() {
    requested_ = SetOrientationToVertical ? engine::Screen::Orientation::Portrait
                                          : engine::Screen::Orientation::Landscape;
    engine().screen().requestedOrientation = requested_;
}

} // namespace game
