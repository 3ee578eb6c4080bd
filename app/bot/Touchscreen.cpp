/*
 * Finds out whether a button or a world point can be touched at this moment, and if so queues a
 * tap for the engine's input. press() and tapWorld() each run their check first and queue nothing
 * when it fails. Buttons are searched for by name once and kept as handles, while their state and
 * place are read afresh on every call.
 */
#include "app/bot/Touchscreen.hpp"

#include "engine/camera/Camera.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace app {

const std::vector<engine::Handle<engine::Button>>& Touchscreen::buttonsNamed(std::string_view name) const {
    auto kept = buttons_.find(name);
    if (kept == buttons_.end()) {
        std::vector<engine::Handle<engine::Button>> named;
        for (engine::Button* button : engine_.findObjectsOfType<engine::Button>(true))
            if (button->gameObject().name() == name)
                named.emplace_back(button);
        // An empty result is kept as well, so a button created after the first look under its name
        // is not found. The returned reference survives later insertions, as map entries do not
        // move.
        kept = buttons_.emplace(std::string(name), std::move(named)).first;
    }
    return kept->second;
}

engine::Button* Touchscreen::pressable(std::string_view name) const {
    engine::Button* button = nullptr;
    // The first usable button of the name is the only one considered: if it proves covered or off
    // the screen, the others are not tried.
    for (const engine::Handle<engine::Button>& candidate : buttonsNamed(name))
        if (candidate && candidate->gameObject().activeInHierarchy() && candidate->enabled() &&
            candidate->isInteractable()) {
            button = candidate.get();
            break;
        }
    if (!button)
        return nullptr;
    engine::UiSystem& ui = engine::UiSystem::of(engine_);
    // Layout runs before the rectangle is read, both here and in press(), which takes the centre
    // again after this call.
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
    // A point with no positive depth is not in front of the camera, whatever its x and y say.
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
    // The check above has already found a screen point, so dereferencing this one is sound.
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
    // The edges count as on the screen: at a width of 800, x may be 0 or 800.
    return screen.x >= 0 && screen.y >= 0 && screen.x <= static_cast<float>(size.width) &&
           screen.y <= static_cast<float>(size.height);
}

} // namespace app
