#include "app/bot/Touchscreen.hpp"

#include "app/automation/ControlFinder.hpp"
#include "app/automation/ScriptError.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

#include <string>

namespace app {

engine::Button* Touchscreen::pressable(std::string_view name) const {
    // Most asks are for buttons that are not up yet (the panels'); a cheap look first keeps the
    // finder's complaint for the rarer case of a button that is there but cannot be used.
    if (!engine_.find(name))
        return nullptr;
    engine::Button* button = nullptr;
    try {
        button = &ControlFinder(engine_).button(name);
    } catch (const ScriptError&) {
        return nullptr;
    }
    engine::UiSystem& ui = engine::UiSystem::of(engine_);
    ui.layout();
    const engine::Vector2 centre = button->rectTransform().screenRect().center();
    if (!onScreen(centre) || ui.controlAt(centre) != button)
        return nullptr;
    return button;
}

bool Touchscreen::press(std::string_view name) {
    const engine::Button* button = pressable(name);
    if (!button)
        return false;
    engine::Input::of(engine_).queue().tap(finger, button->rectTransform().screenRect().center());
    return true;
}

std::optional<engine::Vector2> Touchscreen::screenPoint(engine::Vector2 world) const {
    const engine::Camera* camera = engine::Camera::main(engine_);
    if (!camera)
        return std::nullopt;
    const engine::Vector3 screen = camera->worldToScreenPoint(engine::Vector3(world));
    if (screen.z <= 0 || !onScreen(screen.xy()))
        return std::nullopt;
    return screen.xy();
}

bool Touchscreen::canTapWorld(engine::Vector2 world) const {
    const auto screen = screenPoint(world);
    return screen && !engine::UiSystem::of(engine_).raycast(*screen);
}

bool Touchscreen::tapWorld(engine::Vector2 world) {
    if (!canTapWorld(world))
        return false;
    engine::Input::of(engine_).queue().tap(finger, *screenPoint(world));
    return true;
}

void Touchscreen::stick(engine::Vector2 direction) {
    engine::InputQueue& queue = engine::Input::of(engine_).queue();
    queue.gamepadAxis(engine::GamepadAxis::LeftX, direction.x);
    queue.gamepadAxis(engine::GamepadAxis::LeftY, direction.y);
}

bool Touchscreen::onScreen(engine::Vector2 screen) const {
    const engine::Screen& size = engine_.screen();
    return screen.x >= 0 && screen.y >= 0 && screen.x <= static_cast<float>(size.width) &&
           screen.y <= static_cast<float>(size.height);
}

} // namespace app
