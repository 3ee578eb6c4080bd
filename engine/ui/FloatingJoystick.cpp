/*
 * Turns one finger's drag into a direction of length 0 to 1, measured from where the press began.
 * The press records the finger and moves the base under it, drags by that same finger update the
 * value and the knob, and its release resets both and hides the base. finger_ decides which
 * pointer is obeyed and whether direction() reads the stick or the Input axes.
 */
#include "engine/ui/FloatingJoystick.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

Vector2 FloatingJoystick::direction() const {
    // While held, the stick wins even at zero, so a finger resting in the dead zone keeps the
    // Input axes out.
    if (finger_)
        return value_;
    const Input* input = engine().system<Input>();
    return input ? Vector2{input->horizontal(), input->vertical()} : Vector2{};
}

float FloatingJoystick::radius() const {
    const RectTransform* base = background_.get();
    const float halfWidth = base ? base->rect().width / 2 : 0;
    // Falls back to 100 when there is no background or it has no width, so follow() has a usable
    // radius.
    return halfWidth > 0 ? halfWidth : 100;
}

void FloatingJoystick::setBackground(RectTransform* background) {
    background_ = background;
    // A background swapped in during a press appears at once; otherwise it starts hidden.
    showBase(finger_.has_value());
}

void FloatingJoystick::awake() {
    Selectable::awake();
    showBase(false);
}

void FloatingJoystick::onPointerDown(const PointerEventData& data) {
    if (finger_)
        return; // a second finger does not take over
    const auto local = rectTransform().screenToLocal(data.position);
    if (!local)
        return;
    finger_ = data.pointerId;
    // Must be set before follow(), which measures from it; the press itself then gives zero.
    pressLocal_ = *local;
    if (auto* base = background_.get())
        base->placePivotAtScreenPoint(data.position);
    showBase(true);
    follow(data.position);
}

void FloatingJoystick::onPointerDrag(const PointerEventData& data) {
    // With no finger held the optional is empty and equals no id, so stray drags are ignored.
    if (finger_ == data.pointerId)
        follow(data.position);
}

void FloatingJoystick::onPointerUp(const PointerEventData& data) {
    if (finger_ == data.pointerId)
        release();
}

void FloatingJoystick::follow(Vector2 screen) {
    const auto local = rectTransform().screenToLocal(screen);
    if (!local)
        return;
    const float reach = radius() * handleRange_;
    // With a reach of 100, a drag of (30, 40) gives (0.3, 0.4); one of (300, 400) has length 5 and
    // is cut to (0.6, 0.8), keeping its direction.
    Vector2 v = (*local - pressLocal_) / reach;
    const float length = v.length();
    if (length < deadZone_ || length == 0)
        v = {};
    else if (length > 1)
        v = v / length;
    value_ = v;
    if (auto* knob = handle_.get())
        knob->setAnchoredPosition(value_ * reach);
}

void FloatingJoystick::release() {
    finger_.reset();
    value_ = {};
    if (auto* knob = handle_.get())
        knob->setAnchoredPosition({});
    showBase(false);
}

void FloatingJoystick::showBase(bool shown) {
    if (auto* base = background_.get())
        base->gameObject().setActive(shown);
}

} // namespace engine
