/*
 * Catchability is worked out once from a tag and cached, and caughtObject uses that answer to
 * choose what a catch removes.
 */
#include "game/patrol/DamageToGive.hpp"

#include "game/patrol/PatrolTags.hpp"

namespace game {

void DamageToGive::start() {
    Resolve();
}

void DamageToGive::Resolve() {
    if (resolved_)
        return;
    // Later tag changes are not picked up once this is set.
    resolved_ = true;
    if (!ToBeCaughtTagManager)
        if (engine::Transform* parent = transform().parent())
            ToBeCaughtTagManager = &parent->gameObject();
    isToBeCaught = ToBeCaughtTagManager && ToBeCaughtTagManager->compareTag(tags::toCatch);
}

engine::GameObject& DamageToGive::caughtObject(engine::GameObject& enemy) {
    if (auto* damage = enemy.getComponent<DamageToGive>()) {
        damage->Resolve();
        return damage->isToBeCaught ? *damage->ToBeCaughtTagManager : enemy;
    }
    // The walk starts at the enemy itself and stops at the nearest match.
    for (engine::Transform* t = &enemy.transform(); t; t = t->parent())
        if (t->gameObject().compareTag(tags::toCatch))
            return t->gameObject();
    return enemy;
}

} // namespace game
