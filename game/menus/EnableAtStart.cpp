/*
 * Applies the enableAtStart flag to its own object in start.
 */
#include "game/menus/EnableAtStart.hpp"

#include "engine/core/GameObject.hpp"

namespace game {

void EnableAtStart::start() {
    gameObject().setActive(enableAtStart);
}

} // namespace game
