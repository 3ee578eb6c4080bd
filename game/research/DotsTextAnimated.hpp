#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string>

namespace engine {
class Text;
}

namespace game {

// A row of dots that grows and shrinks at random while its object is shown ("Researching...."),
// one dot every timeBetweenDotsDrawCall seconds, never fewer than none nor more than ten.
class DotsTextAnimated : public engine::Script {
public:
    engine::Handle<engine::Text> dotsText;
    int minDots = 0;
    int maxDots = 10;
    float timeBetweenDotsDrawCall = 0.4f;
    int currentDots = 0;
    std::string dots;

    static constexpr int longestWalk = 10;

    void onEnable() override;

    // One step of the walk.
    void step();

private:
    engine::Routine walk();
};

} // namespace game
