#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string>

namespace engine {
class Text;
}

namespace game {

class ActivateObjects;

// The menu's Continue button. While the scene after the furthest won day is a patrol day, it leads
// there as the scene manager's ContinueScene does. Once the last day is won there is no day after
// it (the scene that follows in the build list is something else): the level select opens
// instead, saying that every day is cleared.
class ContinueCampaign : public engine::Script {
public:
    inline static const std::string allClearedText = "Every day is cleared. Well done, officer!";

    int firstDayIndex = 3;                        // build index of day 1
    int lastDayIndex = 14;                        // build index of the last day
    engine::Handle<ActivateObjects> levelSelect;  // activateObjects shows the level select
    engine::Handle<engine::Text> levelSelectLine; // the line under the level select's title

    // Bound to the button's click.
    void Continue();
};

} // namespace game
