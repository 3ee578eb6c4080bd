/*
 * Hands an address to the engine and logs a warning when opening it fails.
 */
#include "game/menus/MenuManager.hpp"

#include "engine/core/Engine.hpp"

namespace game {

void MenuManager::open(const std::string& address) {
    if (!engine().openUrl(address))
        log().warning("Could not open \"{}\"", address);
}

} // namespace game
