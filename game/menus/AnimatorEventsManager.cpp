/*
 * Turns two animation events of its object's Animator into named messages for the menu's animation
 * manager. Each handler ends in relay, which sends the name first and then switches the object
 * off.
 */
#include "game/menus/AnimatorEventsManager.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "game/menus/MenuAnimationsManager.hpp"

namespace game {

void AnimatorEventsManager::awake() {
    auto* animator = gameObject().getComponent<engine::Animator>();
    if (!animator)
        return;
    // The animator may outlive this relay (a component can be removed on its own).
    engine::Handle<AnimatorEventsManager> self(this);
    animator->addEventHandler("DisableObject", [self] {
        if (self)
            self->DisableObject();
    });
    animator->addEventHandler("EnableObject", [self] {
        if (self)
            self->EnableObject();
    });
}

void AnimatorEventsManager::relay(const std::string& prefix) {
    // With menuAnimationEvent "Image", the prefix "Disabled" gives "DisabledImage", on which the
    // manager opens the settings panel.
    if (menuAnimationsManager)
        menuAnimationsManager->EventName(prefix + menuAnimationEvent);
    // Happens even when no manager is set.
    gameObject().setActive(false);
}

} // namespace game
