#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class GameObject;
}

namespace game {

// Opens or closes the way into the research lab by the remote flag "EnableResearch" when created:
// shown when it is true, hidden when false; without the key the way keeps the look the scene gave.
class ServerLockResearch : public engine::Script {
public:
    engine::Handle<engine::GameObject> availablePanel;

    void awake() override;
};

} // namespace game
