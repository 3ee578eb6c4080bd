#pragma once

#include "engine/core/EngineSystem.hpp"
#include "engine/input/InputEvent.hpp"
#include "engine/input/InputQueue.hpp"
#include "engine/input/Touch.hpp"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// This frame's input, made from the events of the queue at the start of the frame (step 1).
// Scripts read it during the frame; nothing here changes until the next frame begins.
//
// Pointer: positions are screen pixels, origin at the window's top-left, y growing downwards.
// The primary pointer is the one that went down while no other was pressed (the mouse, or the
// first finger); `pointerPosition()` follows it, or the hovering mouse when nothing is pressed.
// A press that begins and ends within one frame still counts as held in that frame, so a quick
// tap is never lost by scripts that look at "held".
//
// Axes: the arrow keys, WASD and the gamepad's d-pad give -1, 0 or 1 (both directions held: 0);
// the gamepad's left stick gives its value past a dead zone. A held key wins over the stick.
// Vertical is +1 up.
//
// Gamepad buttons are down, held and up like keys. The back key is Escape (the phone's back
// button) or the gamepad's East button (B).
class Input : public EngineSystem {
public:
    static constexpr FrameSlot frameSlot = FrameSlot::Input;
    // The engine's Input, added to it on first use.
    static Input& of(Engine& engine);

    // Where events are pushed (window back end, automation, tests).
    InputQueue& queue() { return queue_; }

    void beginFrame(Engine&) override { prepareFrame(); }
    void endFrame(Engine&) override { prepared_ = false; }
    // Drains the queue into this frame's state, once per frame, whichever system asks first
    // (the UI routes the same events and must not depend on the order systems were added).
    void prepareFrame();

    // The events of this frame in order, cleaned up: a second down of a pressed pointer reads as
    // a move, an up of a pointer that was not pressed is dropped, a key repeat is dropped.
    const std::vector<InputEvent>& frameEvents() const { return frameEvents_; }

    // --- Pointer ----------------------------------------------------------------------------
    Vector2 pointerPosition() const { return pointerPosition_; }
    bool primaryDown() const { return primaryDown_; } // went down in this frame
    bool primaryHeld() const { return primaryPressed_ || primaryDown_; }
    bool primaryUp() const { return primaryUp_; } // went up in this frame
    // The current primary pointer, or the last one when none is pressed (the mouse at first).
    PointerId primaryPointer() const { return primary_; }
    // Mouse-wheel steps turned this frame, all scroll events added (positive: away from the player).
    float scrollDelta() const { return scrolled_; }
    // Every pressed pointer, in the order they went down, plus those that went up this frame.
    const std::vector<Touch>& touches() const { return touches_; }
    std::size_t touchCount() const { return touches_.size(); }
    const Touch* touch(PointerId id) const;
    // Where a pointer is: a touch of this frame, or the mouse's last known position.
    std::optional<Vector2> pointerPosition(PointerId id) const;

    // --- Keys -------------------------------------------------------------------------------
    bool keyDown(std::string_view key) const; // went down this frame
    bool keyHeld(std::string_view key) const;
    bool keyUp(std::string_view key) const; // went up this frame
    // The back key (Escape, the phone's back button, the gamepad's East button) went down this frame.
    bool backDown() const;
    // Text typed this frame (UTF-8), all text events joined.
    const std::string& typedText() const { return typed_; }

    // --- Gamepad buttons --------------------------------------------------------------------
    bool gamepadButtonDown(GamepadButton button) const { return buttonDown_[index(button)]; }
    bool gamepadButtonHeld(GamepadButton button) const { return buttonHeld_[index(button)]; }
    bool gamepadButtonUp(GamepadButton button) const { return buttonUp_[index(button)]; }

    // --- Axes -------------------------------------------------------------------------------
    float horizontal() const { return horizontal_; }
    float vertical() const { return vertical_; }
    // A stick's raw value, before the dead zone.
    float gamepadAxis(GamepadAxis axis) const { return axes_[static_cast<std::size_t>(axis)]; }
    float gamepadDeadZone() const { return deadZone_; }
    void setGamepadDeadZone(float deadZone) { deadZone_ = deadZone < 0 ? 0 : deadZone; }

private:
    // Each applies one event to the frame's state; false drops the event from frameEvents().
    bool applyPointer(InputEvent& event);
    bool applyKey(const InputEvent& event);
    bool applyGamepadButton(const InputEvent& event);
    static std::size_t index(GamepadButton button) { return static_cast<std::size_t>(button); }
    Touch* pressed(PointerId id);
    void computeAxes();

    InputQueue queue_;
    bool prepared_ = false;
    std::vector<InputEvent> frameEvents_;

    std::vector<Touch> touches_;
    Vector2 pointerPosition_;
    std::optional<Vector2> mousePosition_;
    PointerId primary_ = mousePointerId;
    bool primaryPressed_ = false, primaryDown_ = false, primaryUp_ = false;

    std::set<std::string, std::less<>> held_, down_, up_; // lower-case key names
    std::string typed_;
    float scrolled_ = 0;

    std::array<bool, gamepadButtonCount> buttonHeld_{}, buttonDown_{}, buttonUp_{};
    std::array<float, 4> axes_{};
    float deadZone_ = 0.15f;
    float horizontal_ = 0, vertical_ = 0;
};

} // namespace engine
