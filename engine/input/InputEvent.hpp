#pragma once

#include "engine/math/Vector2.hpp"

#include <string>

namespace engine {

// Which pointer an event belongs to: the mouse is pointer 0, each finger on a touch screen gets
// its own id from the back end (1 and up), so a mouse and a finger never share one.
using PointerId = int;
inline constexpr PointerId mousePointerId = 0;

// A gamepad stick axis. Values are in [-1, 1] with x positive to the right and y positive UP
// (the back end flips SDL's downward y), so a stick reads like the arrow keys.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY };

// A gamepad button, by where it sits rather than by its letter: South is A on an Xbox pad and the
// cross on a PlayStation pad, East is B (circle), West is X (square), North is Y (triangle).
enum class GamepadButton {
    South,
    East,
    West,
    North,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};
inline constexpr int gamepadButtonCount = 12;

// One thing the player did, as the back end (or a script, or a test) reports it.
//
// - Pointer events carry `pointer` and `position`: screen pixels with the origin at the top-left
//   corner of the window and y growing downwards, the way SDL and the cameras count them. A mouse
//   moving with no button held is a PointerMove of pointer 0 (hover).
// - Key events carry the key's simple name in `text`: "Escape", "Space", "Return", "Backspace",
//   "Left", "Right", "Up", "Down", "A" ... "Z", "0" ... "9" (see Keys.hpp). Names compare without
//   regard to case. The back end maps a phone's back button to "Escape".
// - Text events carry what the player typed, UTF-8, in `text`.
// - Gamepad events carry `axis` and `value`, or `button`.
// - Scroll events (a mouse wheel) carry the pointer's `position` and, in `value`, the steps
//   turned: positive away from the player (the page moves down to show what is above).
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        Text,
        GamepadAxis,
        GamepadButtonDown,
        GamepadButtonUp,
        Scroll
    };

    Type type = Type::PointerMove;
    PointerId pointer = mousePointerId;
    Vector2 position;
    std::string text;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0;
    GamepadButton button = GamepadButton::South;

    bool isPointer() const {
        return type == Type::PointerDown || type == Type::PointerMove || type == Type::PointerUp;
    }
    bool isKey() const { return type == Type::KeyDown || type == Type::KeyUp; }
    bool isGamepadButton() const { return type == Type::GamepadButtonDown || type == Type::GamepadButtonUp; }

    static InputEvent pointerEvent(Type type, PointerId id, Vector2 position) {
        InputEvent e;
        e.type = type;
        e.pointer = id;
        e.position = position;
        return e;
    }
    static InputEvent textEvent(Type type, std::string text) {
        InputEvent e;
        e.type = type;
        e.text = std::move(text);
        return e;
    }
    static InputEvent gamepadButtonEvent(GamepadButton button, bool down) {
        InputEvent e;
        e.type = down ? Type::GamepadButtonDown : Type::GamepadButtonUp;
        e.button = button;
        return e;
    }
    static InputEvent scrollEvent(Vector2 position, float steps) {
        InputEvent e;
        e.type = Type::Scroll;
        e.position = position;
        e.value = steps;
        return e;
    }
    static InputEvent gamepadEvent(GamepadAxis axis, float value) {
        InputEvent e;
        e.type = Type::GamepadAxis;
        e.axis = axis;
        e.value = value;
        return e;
    }
};

} // namespace engine
