#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

namespace game {

// A virus bomb dropped by the wanderer: when it goes off it hurts the officer inside its blast,
// shield or no shield, then clears away.
class CoronaBomb : public engine::Script {
public:
    static constexpr int fallbackDamage = 25; // for a bomb whose damageAmount is 0
    static constexpr float vibrationDelay = 0.95f;
    static constexpr int vibrationMs = 20;
    static constexpr float removalDelay = 1.0f;

    int damageAmount = 25;
    float BlastRadius = 2.0f;
    // Game seconds from the bomb's start to its blast; 0 or less leaves the blast to whatever
    // the bomb's template binds to Blast (an animation event, say).
    float fuseSeconds = 2.0f;

    void start() override;

    // Damages the player within BlastRadius, then removes the bomb a second later.
    void Blast();

private:
    engine::Routine vibrateSoon();
};

} // namespace game
