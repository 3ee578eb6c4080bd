/*
 * A timer or an outside call sets off Blast, which looks once for the player in a circle, reports
 * the hit and takes health, then schedules the vibration and the bomb's own removal.
 */
#include "game/patrol/CoronaBomb.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "game/patrol/HealthBar.hpp"
#include "game/patrol/LevelProgressEvents.hpp"
#include "game/patrol/PatrolTags.hpp"
#include "game/patrol/Vibrator.hpp"

namespace game {

void CoronaBomb::start() {
    if (fuseSeconds > 0)
        invoke([this] { Blast(); }, fuseSeconds);
}

void CoronaBomb::Blast() {
    const engine::Vector2 centre = transform().position().xy();
    for (engine::Collider2D* found : engine::Physics2D::of(engine()).overlapCircleAll(centre, BlastRadius)) {
        // Objects already destroyed are passed over, so they cause no damage.
        if (found->gameObject().destroyed() || !found->gameObject().compareTag(tags::player))
            continue;
        if (LevelProgressEvents::instance)
            LevelProgressEvents::instance->AddProgress("e");
        if (auto* bar = engine().findObjectOfType<HealthBar>())
            bar->TakeDamage(damageAmount != 0 ? damageAmount : fallbackDamage);
    }
    // The 0.95 second wait ends just before the removal at 1 second, while the bomb still exists.
    startRoutine(vibrateSoon());
    engine().destroy(gameObject(), removalDelay);
}

engine::Routine CoronaBomb::vibrateSoon() {
    co_await engine::WaitForSeconds{vibrationDelay};
    Vibrator::Vibrate(engine(), vibrationMs);
}

} // namespace game
