#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string_view>

namespace engine {
class Animator;
}

namespace game {

// The slide between the main menu panel and the settings panel. Each step is a clip; the clip's
// end reaches EventName through the relay (AnimatorEventsManager) on the animated object, which
// starts the next step:
//
//   open:  main panel hides -> "DisabledMainPanel" -> picture slides ("move") -> "DisabledImage"
//          -> settings panel opens
//   close: settings panel hides -> "DisabledSettings" -> picture slides back ("moveBack")
//          -> "EnabledImage" -> main panel opens
class MenuAnimationsManager : public engine::Script {
public:
    engine::Handle<engine::Animator> mainPanel;     // boolean "Hide"
    engine::Handle<engine::Animator> imageAnimator; // triggers "move" and "moveBack"
    engine::Handle<engine::Animator> SettingsPanel; // boolean "Hide"

    // Bound to the menu's buttons.
    void OpenSettingsCall();
    void CloseSettingsCall();
    // Closes without the settings panel's own hide clip.
    void CloseSettings();

    // The steps of the slide.
    void OpenMainPanel();
    void OpenSettings();
    void moveLeftToRight();
    void moveRightToLeft();

    // The relays' receiver; names other than the four of the flow are ignored.
    void EventName(std::string_view eventName);

private:
    static void show(engine::Animator& panel);
    static void slide(engine::Animator& picture, std::string_view trigger);
};

} // namespace game
