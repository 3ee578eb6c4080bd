/*
 * Shows one group of objects and hides the other by running both lists through setAll with
 * opposite flags. An object in both lists ends as ToDisableObjects says, since that list is
 * written second.
 */
#include "game/menus/ActivateObjects.hpp"

#include "engine/core/GameObject.hpp"

namespace game {

void ActivateObjects::start() {
    // With both flags set, the activation below runs last and wins.
    if (disableAtStart)
        deactivateObjects();
    if (enableAtStart)
        activateObjects();
}

void ActivateObjects::activateObjects() {
    setAll(ToActivateObjects, true);
    setAll(ToDisableObjects, false);
}

void ActivateObjects::deactivateObjects() {
    setAll(ToActivateObjects, false);
    setAll(ToDisableObjects, true);
}

void ActivateObjects::setAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object)
            object->setActive(active);
}

} // namespace game
