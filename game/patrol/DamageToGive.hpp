#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace game {

// What an "Enemy" does when a contact check meets it: how much it hurts, and whether meeting it is
// a catch (a violator) or only a hit (a pure hazard).
class DamageToGive : public engine::Script {
public:
    // The object whose tag decides catchability; when the scene leaves it empty, the parent.
    engine::Handle<engine::GameObject> ToBeCaughtTagManager;
    bool isToBeCaught = false;
    int DamageAmount = 25;

    void start() override;

    // Fills ToBeCaughtTagManager and isToBeCaught. Runs at start; contact checks that meet the
    // enemy first, in the same frame, call it themselves (it is idempotent).
    void Resolve();

    // The object a catch of `enemy` removes: the violator as a whole (its "ToCatch" root, found
    // through the enemy's DamageToGive or, without one, as the nearest "ToCatch" object at or above
    // it), or the enemy alone when it is a pure hazard or belongs to no violator. Removing the
    // whole violator at once is what keeps it from being counted twice, walking on or running
    // away after its catch.
    static engine::GameObject& caughtObject(engine::GameObject& enemy);

private:
    bool resolved_ = false;
};

} // namespace game
