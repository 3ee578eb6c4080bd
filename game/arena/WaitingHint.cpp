/*
 * Derives the hint's visibility from LevelProgression every frame and touches the object only when
 * that changes; without a LevelProgression the hint is hidden.
 */
#include "game/arena/WaitingHint.hpp"

#include "game/arena/LevelProgression.hpp"

namespace game::TapTiles {

void WaitingHint::update() {
    const LevelProgression* progression = LevelProgression::instance.get();
    const bool waiting = progression && !progression->enabled() && !progression->GameOver;
    if (hint && hint->activeSelf() != waiting)
        hint->setActive(waiting);
}

} // namespace game::TapTiles
