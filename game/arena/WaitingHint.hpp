#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace game::TapTiles {

// Shows `hint` while the run waits for a tile tap (at the start, and after a revive) and hides it
// while the rows scroll and once the run has ended.
class WaitingHint : public engine::Script {
public:
    engine::Handle<engine::GameObject> hint;

    void update() override;
};

} // namespace game::TapTiles
