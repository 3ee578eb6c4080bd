#include "game/menus/StartChildrenWithDelay.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"

namespace game {

void StartChildrenWithDelay::onEnable() {
    for (const auto& child : children)
        if (child)
            child->setActive(false);
    startRoutine(showOneByOne());
}

engine::Routine StartChildrenWithDelay::showOneByOne() {
    // By index: a child's activation may run scripts that change the list.
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i])
            children[i]->setActive(true);
        co_await engine::WaitForSeconds{random().range(minDelay, maxDelay)};
    }
}

} // namespace game
