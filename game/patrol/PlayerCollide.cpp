/*
 * Looks for enemies around this object each frame and settles each contact in one pass: progress,
 * saved count, damage, removal, health, then the catch report. Car and barrier share the code, and
 * the object's tag picks the differences. The shield runs beside this as a routine that switches
 * one flag, so enemies are still removed and catches still reported while it is up.
 */
#include "game/patrol/PlayerCollide.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/DamageToGive.hpp"
#include "game/patrol/GameManager.hpp"
#include "game/patrol/HealthBar.hpp"
#include "game/patrol/LevelProgressEvents.hpp"
#include "game/patrol/PatrolTags.hpp"

namespace game {

void PlayerCollide::start() {
    tagged = gameObject().tag();
}

void PlayerCollide::update() {
    const engine::Vector2 centre = transform().position().xy();
    for (engine::Collider2D* found :
         engine::Physics2D::of(engine()).overlapCircleAll(centre, radiusOfEnemyDetection)) {
        // A violator met earlier in this walk is gone already, even if another of its colliders
        // is still in the list.
        engine::GameObject& enemy = found->gameObject();
        if (!enemy.destroyed() && enemy.compareTag(tags::enemy))
            meet(enemy);
    }
}

void PlayerCollide::meet(engine::GameObject& enemy) {
    // These defaults stand for an enemy without a DamageToGive, which therefore also counts as a
    // catch.
    int damage = DamageToTake;
    bool isCatch = true;

    const bool byCheckpoint = gameObject().compareTag(tags::checkpoint);
    if (LevelProgressEvents::instance)
        LevelProgressEvents::instance->AddProgress(byCheckpoint ? "x" : "d");
    if (!byCheckpoint) {
        SaveGame save(engine().persistentDataPath(), log());
        save.add(keys::touchKilledNPC, 1);
    }

    if (auto* info = enemy.getComponent<DamageToGive>()) {
        info->Resolve();
        damage = info->DamageAmount;
        isCatch = info->isToBeCaught;
    }
    engine().destroy(DamageToGive::caughtObject(enemy));

    if (vulnerable) {
        if (particleCoronaEffect) {
            engine::GameObject& effect = engine().instantiate(particleCoronaEffect, transform().position());
            effect.transform().setEulerAngles({});
        }
        // A barrier shows the effect too, but only the car loses health.
        if (tagged == tags::player)
            if (auto* bar = engine().findObjectOfType<HealthBar>())
                bar->TakeDamage(damage);
    }
    // Kept outside the shield test, so a shielded car still scores its catch.
    if (isCatch)
        if (auto* referee = engine().findObjectOfType<GameManager>())
            referee->WinGame(tagged + " Collide", false);
}

void PlayerCollide::Shield(float shieldDuration) {
    // A routine left running would end the new shield early: with 1.75 seconds raised at 0 and 5
    // more at 1, the car would be vulnerable again at 1.75 instead of 6.
    stopRoutine(shield_);
    shield_ = startRoutine(shieldFor(shieldDuration));
}

engine::Routine PlayerCollide::shieldFor(float seconds) {
    vulnerable = false;
    showShield(true);
    co_await engine::WaitForSeconds{seconds};
    showShield(false);
    vulnerable = true;
}

void PlayerCollide::showShield(bool visible) {
    if (particleSystemShield)
        particleSystemShield->setActive(visible);
}

} // namespace game
