#pragma once

#include "engine/core/Handle.hpp"
#include "engine/input/InputEvent.hpp"
#include "engine/math/Vector2.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Engine;
} // namespace engine

namespace app {

// The autopilot's hands: everything it does goes into the engine's input queue as a person's
// touches and stick would, so Input, the UI and the game's scripts handle it exactly as theirs.
// It presses only what a person could press: a button by object name, active, enabled and
// interactable (the automation's rule for `click`), whose centre is on the screen and not covered
// by anything else; it taps only world points that the main camera shows and no UI lies over.
//
// It lives as long as the scene it touches: the buttons of each name are looked up once.
class Touchscreen {
public:
    // The bot's finger has an id of its own, apart from the mouse, real fingers and scripts.
    static constexpr engine::PointerId finger = 9101;

    explicit Touchscreen(engine::Engine& engine) : engine_(engine) {}

    // The button a person could press now, or none.
    engine::Button* pressable(std::string_view name) const;
    // Taps the button's centre; false (and nothing done) when it is not pressable.
    bool press(std::string_view name);

    // Where the main camera shows a world point, when it is on the screen.
    std::optional<engine::Vector2> screenPoint(engine::Vector2 world) const;
    // Whether a tap at the world point would reach the world rather than the UI.
    bool canTapWorld(engine::Vector2 world) const;
    // Taps the world point; false (and nothing done) when it cannot be tapped.
    bool tapWorld(engine::Vector2 world);

    // Holds the stick at (horizontal, vertical), each in [-1, 1], up positive; it stays there
    // until moved again, as a thumb resting on it would.
    void stick(engine::Vector2 direction);

private:
    bool onScreen(engine::Vector2 screen) const;
    const std::vector<engine::Handle<engine::Button>>& buttonsNamed(std::string_view name) const;

    engine::Engine& engine_;
    mutable std::map<std::string, std::vector<engine::Handle<engine::Button>>, std::less<>> buttons_;
};

} // namespace app
