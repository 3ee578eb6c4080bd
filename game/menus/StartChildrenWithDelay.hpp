#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// Brings a group of objects in one after another: each time its object becomes active it hides
// them all, then shows them in order with a random pause of [`minDelay`, `maxDelay`] game seconds
// after each (at least one frame, so with no delay they appear one per frame).
class StartChildrenWithDelay : public engine::Script {
public:
    float minDelay = 0;
    float maxDelay = 0;
    std::vector<engine::Handle<engine::GameObject>> children;

    void onEnable() override;

private:
    engine::Routine showOneByOne();
};

} // namespace game
