#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace game::TapTiles {

// Each time the panel opens, swaps the two options' places half the time, so the right answer
// is on either side with equal chance. Options under one parent swap their order among its
// children (a layout group turns that into places); others swap positions.
class ShuffleOptions : public engine::Script {
public:
    engine::Handle<engine::GameObject> optionsToShuffle0, optionsToShuffle1;

    void onEnable() override;
};

} // namespace game::TapTiles
