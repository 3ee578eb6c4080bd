#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// Switches two groups of objects against each other: activateObjects() shows the first group
// and hides the second, deactivateObjects() does the reverse. Bound to buttons (open a panel,
// close it again), and optionally run once when the scene starts. Empty entries are skipped.
class ActivateObjects : public engine::Script {
public:
    bool enableAtStart = false;
    bool disableAtStart = false;
    std::vector<engine::Handle<engine::GameObject>> ToActivateObjects;
    std::vector<engine::Handle<engine::GameObject>> ToDisableObjects;

    void start() override;

    void activateObjects();
    void deactivateObjects();

private:
    static void setAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool active);
};

} // namespace game
