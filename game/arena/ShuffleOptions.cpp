/*
 * Draws 0 or 1 on enabling and exchanges the two options only on a 1, provided both are set.
 */
#include "game/arena/ShuffleOptions.hpp"

#include "engine/core/Random.hpp"

namespace game::TapTiles {

void ShuffleOptions::onEnable() {
    if (random().range(0, 1) != 1 || !optionsToShuffle0 || !optionsToShuffle1)
        return;
    engine::Transform& first = optionsToShuffle0->transform();
    engine::Transform& second = optionsToShuffle1->transform();
    if (first.parent() && first.parent() == second.parent()) {
        // Both indices are read before either is written, because moving the first option among
        // its siblings can shift the second.
        const int firstIndex = first.siblingIndex();
        const int secondIndex = second.siblingIndex();
        first.setSiblingIndex(secondIndex);
        second.setSiblingIndex(firstIndex);
        return;
    }
    const engine::Vector3 place = first.localPosition();
    first.setLocalPosition(second.localPosition());
    second.setLocalPosition(place);
}

} // namespace game::TapTiles
