/*
 * Collects input events in the order they are pushed and hands them over as one batch. The named
 * helpers build an InputEvent and go through push, so events_ grows in one place only. Nothing is
 * checked or merged here; repeats and stray releases are sorted out by Input.
 */
#include "engine/input/InputQueue.hpp"

namespace engine {

using Type = InputEvent::Type;

void InputQueue::push(InputEvent event) {
    events_.push_back(std::move(event));
}

void InputQueue::pointerDown(PointerId id, Vector2 screen) {
    push(InputEvent::pointerEvent(Type::PointerDown, id, screen));
}
void InputQueue::pointerMove(PointerId id, Vector2 screen) {
    push(InputEvent::pointerEvent(Type::PointerMove, id, screen));
}
void InputQueue::pointerUp(PointerId id, Vector2 screen) {
    push(InputEvent::pointerEvent(Type::PointerUp, id, screen));
}

void InputQueue::tap(PointerId id, Vector2 screen) {
    // The order matters: an up that came first would find no press in Input and be dropped.
    pointerDown(id, screen);
    pointerUp(id, screen);
}

void InputQueue::keyDown(std::string key) {
    push(InputEvent::textEvent(Type::KeyDown, std::move(key)));
}
void InputQueue::keyUp(std::string key) {
    push(InputEvent::textEvent(Type::KeyUp, std::move(key)));
}

// Takes a const reference because the name is needed twice; each call gets its own copy.
void InputQueue::keyPress(const std::string& key) {
    keyDown(key);
    keyUp(key);
}

void InputQueue::gamepadButtonDown(GamepadButton button) {
    push(InputEvent::gamepadButtonEvent(button, true));
}
void InputQueue::gamepadButtonUp(GamepadButton button) {
    push(InputEvent::gamepadButtonEvent(button, false));
}
void InputQueue::gamepadButtonPress(GamepadButton button) {
    gamepadButtonDown(button);
    gamepadButtonUp(button);
}

void InputQueue::text(std::string utf8) {
    push(InputEvent::textEvent(Type::Text, std::move(utf8)));
}
void InputQueue::gamepadAxis(GamepadAxis axis, float value) {
    push(InputEvent::gamepadEvent(axis, value));
}

void InputQueue::scroll(Vector2 screen, float steps) {
    push(InputEvent::scrollEvent(screen, steps));
}

std::vector<InputEvent> InputQueue::take() {
    std::vector<InputEvent> taken;
    // Swapping with an empty vector hands over the events without copying them, and anything
    // pushed while the batch is being processed waits for the next take.
    taken.swap(events_);
    return taken;
}

} // namespace engine
