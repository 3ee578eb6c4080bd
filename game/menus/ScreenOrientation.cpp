#include "game/menus/ScreenOrientation.hpp"

namespace game {

void ScreenOrientation::start() {
    requested_ = SetOrientationToVertical ? engine::Screen::Orientation::Portrait
                                          : engine::Screen::Orientation::Landscape;
}

} // namespace game
