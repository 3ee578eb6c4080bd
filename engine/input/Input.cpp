/*
 * Turns queued events into one frame's state of pointers, keys, gamepad and axes. prepareFrame
 * clears what lasts a single frame, then passes events to the apply helpers, which update the
 * state and may reject an event; those kept become frameEvents_. Held keys, held buttons, stick
 * values and live touches carry over between frames. The axes are computed last because they read
 * that held state.
 */
#include "engine/input/Input.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Keys.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

namespace {

std::string lowerCase(std::string_view name) {
    std::string lower(name);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // plain char can give for UTF-8 bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

template <class Set>
bool contains(const Set& set, std::string_view key) {
    // The sets store lower-case names, so the query is lowered too: "ESCAPE" finds "escape".
    return set.contains(lowerCase(key));
}

} // namespace

Input& Input::of(Engine& engine) {
    if (auto* input = engine.system<Input>())
        return *input;
    return engine.addSystem<Input>();
}

void Input::prepareFrame() {
    // A second pass in the same frame would clear the down and up marks before scripts read them.
    // endFrame lifts this guard.
    if (prepared_)
        return;
    prepared_ = true;

    // An ended touch stays for the rest of its frame so its release can be seen, and goes here.
    // The others count as stationary until an event moves them.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (Touch& t : touches_)
        t.phase = Touch::Phase::Stationary;
    primaryDown_ = primaryUp_ = false;
    down_.clear();
    up_.clear();
    buttonDown_.fill(false);
    buttonUp_.fill(false);
    typed_.clear();
    scrolled_ = 0;
    frameEvents_.clear();

    for (InputEvent& event : queue_.take()) {
        bool keep = true;
        switch (event.type) {
        case InputEvent::Type::PointerDown:
        case InputEvent::Type::PointerMove:
        case InputEvent::Type::PointerUp:
            keep = applyPointer(event);
            break;
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::KeyUp:
            keep = applyKey(event);
            break;
        case InputEvent::Type::Text:
            typed_ += event.text;
            break;
        case InputEvent::Type::GamepadButtonDown:
        case InputEvent::Type::GamepadButtonUp:
            keep = applyGamepadButton(event);
            break;
        case InputEvent::Type::GamepadAxis:
            // std::clamp would let NaN through, so a value that is not finite reads as a centred
            // stick.
            axes_[static_cast<std::size_t>(event.axis)] =
                std::isfinite(event.value) ? std::clamp(event.value, -1.0f, 1.0f) : 0.0f;
            break;
        case InputEvent::Type::Scroll:
            keep = std::isfinite(event.value) && event.value != 0;
            if (keep)
                scrolled_ += event.value;
            break;
        }
        // Pushed only after the helpers ran, since applyPointer may have changed the event's type.
        if (keep)
            frameEvents_.push_back(std::move(event));
    }
    computeAxes();
}

// Skips ended touches, unlike touch(), so a pointer released and pressed again within a frame
// counts as a new press.
Touch* Input::pressed(PointerId id) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [id](const Touch& t) { return t.id == id && t.phase != Touch::Phase::Ended; });
    return it == touches_.end() ? nullptr : &*it;
}

bool Input::applyPointer(InputEvent& event) {
    using Type = InputEvent::Type;
    Touch* touch = pressed(event.pointer);
    if (event.type == Type::PointerDown && touch)
        event.type = Type::PointerMove; // the back end missed an up: keep the press going
    if (event.type == Type::PointerUp && !touch)
        return false; // nothing was pressed: a stray release means nothing

    const PointerId id = event.pointer;
    if (id == mousePointerId)
        mousePosition_ = event.position;
    switch (event.type) {
    case Type::PointerDown:
        // `touch` is null in this case, because a down with a live touch has become a move, so
        // changing the vector leaves no pointer dangling in use.
        std::erase_if(touches_, [&](const Touch& t) { return t.id == id; }); // ended earlier this frame
        touches_.push_back({id, event.position, event.position, Touch::Phase::Began});
        // A later finger is not promoted when the primary lifts: with 1 and 2 down and 1 released,
        // 2 stays secondary, and the next new press becomes primary.
        if (!primaryPressed_) {
            primary_ = id;
            primaryPressed_ = primaryDown_ = true;
        }
        break;
    case Type::PointerMove:
        if (touch) {
            touch->position = event.position;
            // Began outlasts moves in the same frame, so the start of a press is not hidden by a
            // quick drag.
            if (touch->phase != Touch::Phase::Began)
                touch->phase = Touch::Phase::Moved;
        }
        break;
    default: // PointerUp
        // `touch` cannot be null here: an up without a press returned above.
        touch->position = event.position;
        touch->phase = Touch::Phase::Ended;
        if (id == primary_ && primaryPressed_) {
            primaryPressed_ = false;
            primaryUp_ = true;
        }
        break;
    }
    // The up and down flags keep the position following the primary through the event that
    // releases it.
    const bool followsPrimary = id == primary_ && (primaryPressed_ || primaryUp_ || primaryDown_);
    if (followsPrimary || (!primaryPressed_ && id == mousePointerId))
        pointerPosition_ = event.position;
    return true;
}

bool Input::applyKey(const InputEvent& event) {
    std::string key = lowerCase(event.text);
    if (event.type == InputEvent::Type::KeyDown) {
        // insert reports false for a name already present. A press and release in one frame leaves
        // the key in down_ and up_ but not in held_.
        if (!held_.insert(key).second)
            return false; // auto-repeat of a held key
        down_.insert(std::move(key));
    } else {
        if (held_.erase(key) == 0)
            return false; // released without being pressed
        up_.insert(std::move(key));
    }
    return true;
}

bool Input::applyGamepadButton(const InputEvent& event) {
    const std::size_t i = index(event.button);
    // Guards the arrays against an enum value outside the named buttons.
    if (i >= buttonHeld_.size())
        return false;
    const bool down = event.type == InputEvent::Type::GamepadButtonDown;
    if (buttonHeld_[i] == down)
        return false; // a second down of a held button, or an up of one not held
    buttonHeld_[i] = down;
    (down ? buttonDown_ : buttonUp_)[i] = true;
    return true;
}

void Input::computeAxes() {
    auto held = [this](const char* a, const char* b) { return contains(held_, a) || contains(held_, b); };
    auto keyAxis = [&](const char* minusA, const char* minusB, const char* plusA, const char* plusB) {
        // Opposite directions cancel: Left with D gives 1 - 1 = 0.
        return (held(plusA, plusB) ? 1.0f : 0.0f) - (held(minusA, minusB) ? 1.0f : 0.0f);
    };
    auto stick = [this](GamepadAxis axis) {
        const float v = gamepadAxis(axis);
        // The value is not rescaled past the dead zone: with 0.15, a stick at 0.1 gives 0 and one
        // at 0.2 gives 0.2.
        return std::fabs(v) < deadZone_ ? 0.0f : v;
    };
    auto pad = [this](GamepadButton minus, GamepadButton plus) {
        return (gamepadButtonHeld(plus) ? 1.0f : 0.0f) - (gamepadButtonHeld(minus) ? 1.0f : 0.0f);
    };
    // A zero falls through to the next source: keys, then d-pad, then stick. Two opposite keys
    // cancel to 0 and so let the d-pad or stick decide.
    auto either = [](float a, float b) { return a != 0 ? a : b; };
    const float keysH =
        either(keyAxis(keys::left, "A", keys::right, "D"), pad(GamepadButton::DpadLeft, GamepadButton::DpadRight));
    const float keysV =
        either(keyAxis(keys::down, "S", keys::up, "W"), pad(GamepadButton::DpadDown, GamepadButton::DpadUp));
    horizontal_ = keysH != 0 ? keysH : stick(GamepadAxis::LeftX);
    vertical_ = keysV != 0 ? keysV : stick(GamepadAxis::LeftY);
}

const Touch* Input::touch(PointerId id) const {
    auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
    return it == touches_.end() ? nullptr : &*it;
}

std::optional<Vector2> Input::pointerPosition(PointerId id) const {
    if (const Touch* t = touch(id))
        return t->position;
    // Empty until the first mouse event has been applied.
    if (id == mousePointerId)
        return mousePosition_;
    return std::nullopt;
}

bool Input::keyDown(std::string_view key) const {
    return contains(down_, key);
}
bool Input::keyHeld(std::string_view key) const {
    return contains(held_, key);
}
bool Input::keyUp(std::string_view key) const {
    return contains(up_, key);
}
bool Input::backDown() const {
    return keyDown(keys::escape) || gamepadButtonDown(GamepadButton::East);
}

} // namespace engine
