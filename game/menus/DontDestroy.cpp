/*
 * Detaches its object, unless isChild is set, before asking the engine to keep it.
 */
#include "game/menus/DontDestroy.hpp"

#include "engine/core/Engine.hpp"

namespace game {

void DontDestroy::start() {
    if (!isChild)
        transform().setParent(nullptr, true);
    engine().dontDestroyOnLoad(gameObject());
}

} // namespace game
