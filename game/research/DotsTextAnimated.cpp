/*
 * Walks the row of dots one step at a time; currentDots and the string change together in step().
 */
#include "game/research/DotsTextAnimated.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void DotsTextAnimated::onEnable() {
    startRoutine(walk());
}

void DotsTextAnimated::step() {
    // At 0 the row must grow and at 10 it must shrink; in between, the random draw decides.
    const bool fewer = currentDots >= longestWalk || (currentDots > 0 && random().range(0.0f, 1.0f) > 0.5f);
    if (fewer) {
        --currentDots;
        if (!dots.empty())
            dots.pop_back();
    } else {
        ++currentDots;
        dots += '.';
    }
    if (dotsText)
        dotsText->setText(dots);
}

engine::Routine DotsTextAnimated::walk() {
    while (true) {
        step();
        co_await engine::WaitForSeconds{timeBetweenDotsDrawCall};
    }
}

} // namespace game
