#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Prefab.hpp"
#include "engine/core/Routine.hpp"

#include <string>

namespace game {

class DamageToGive;

// The contact check of the police car (tag "Player") and of each barrier (tag "Checkpoint"): every
// frame it meets the "Enemy" colliders within its radius. A violator met is caught and removed
// whole; a hazard met is removed. The car also takes the enemy's damage unless its shield is up.
class PlayerCollide : public engine::Script {
public:
    // --- Set by the scene -----------------------------------------------------------------
    engine::Handle<engine::GameObject> particleSystemShield; // shown while the shield is up
    engine::Prefab particleCoronaEffect;                     // the virus-contact effect, placed per hit
    float radiusOfEnemyDetection = 2.0f;
    int DamageToTake = 25; // damage of an enemy without a DamageToGive

    // --- Code-set -------------------------------------------------------------------------
    bool vulnerable = true; // false while the shield is up
    std::string tagged;     // this object's own tag, read at start

    void start() override;
    void update() override;

    // Raises the shield for `shieldDuration` game seconds, replacing a shield already up.
    void Shield(float shieldDuration);

private:
    void meet(engine::GameObject& enemy);
    engine::Routine shieldFor(float seconds);
    void showShield(bool visible);

    engine::RoutineHandle shield_{};
};

} // namespace game
