#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string>

namespace game {

class MenuAnimationsManager;

// Sits on each animated object of the menu and passes the end of its clips on to the menu's
// MenuAnimationsManager as "Disabled" or "Enabled" followed by `menuAnimationEvent`. Clips call
// it through the animation events "DisableObject" and "EnableObject", which it registers on the
// object's Animator when it wakes. Either entry then switches its own object off, so a picture
// that only slides between panels is seen only while it slides.
class AnimatorEventsManager : public engine::Script {
public:
    engine::Handle<MenuAnimationsManager> menuAnimationsManager;
    std::string menuAnimationEvent; // "MainPanel", "Image" or "Settings"

    void awake() override;

    void DisableObject() { relay("Disabled"); }
    void EnableObject() { relay("Enabled"); }

private:
    void relay(const std::string& prefix);
};

} // namespace game
