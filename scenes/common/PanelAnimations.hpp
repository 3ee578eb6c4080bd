#pragma once

#include <memory>
#include <string>

namespace engine {
class Animator;
class AnimatorController;
class GameObject;
} // namespace engine

namespace game {
class MenuAnimationsManager;
}

namespace scenes {

// The clips of the menu's panel flow (see game::MenuAnimationsManager).
//
// A panel grows in when shown and shrinks away when its boolean "Hide" is set; the end of the
// hide clip calls the animation event "DisableObject" (the panel's relay passes it on). While it
// hides it takes no taps.
std::shared_ptr<const engine::AnimatorController> panelController();

// The picture that crosses the screen between the panels: "move" slides it from left to right and
// ends with "DisableObject", "moveBack" slides it back, facing the other way, and ends with
// "EnableObject".
std::shared_ptr<const engine::AnimatorController> slideController();

// Makes `object` a step of the menu's flow: an Animator with `controller` and the relay that
// reports the ends of its clips to `manager` under `relayName`.
engine::Animator& animateInMenuFlow(engine::GameObject& object,
                                    std::shared_ptr<const engine::AnimatorController> controller,
                                    game::MenuAnimationsManager& manager, std::string relayName);

inline constexpr float panelShowSeconds = 0.3f;
inline constexpr float panelHideSeconds = 0.25f;
inline constexpr float slideSeconds = 0.7f;

} // namespace scenes
