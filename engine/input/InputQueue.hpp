#pragma once

#include "engine/input/InputEvent.hpp"

#include <string>
#include <vector>

namespace engine {

// The one way input enters the engine. The window back end, the automation scripts and the tests
// all push events here; Input drains the queue at the start of each frame, so whatever is pushed
// during a frame becomes the next frame's input, in the order it was pushed.
class InputQueue {
public:
    void push(InputEvent event);

    void pointerDown(PointerId id, Vector2 screen);
    void pointerMove(PointerId id, Vector2 screen);
    void pointerUp(PointerId id, Vector2 screen);
    // Down and up at one spot, both delivered in the same frame.
    void tap(PointerId id, Vector2 screen);

    void keyDown(std::string key);
    void keyUp(std::string key);
    // Down and up in the same frame: seen as "went down" and "went up" in that frame.
    void keyPress(const std::string& key);

    void text(std::string utf8);
    void gamepadAxis(GamepadAxis axis, float value);
    void gamepadButtonDown(GamepadButton button);
    void gamepadButtonUp(GamepadButton button);
    // Down and up in the same frame, like keyPress.
    void gamepadButtonPress(GamepadButton button);
    // A mouse wheel turned `steps` over a screen point (positive: away from the player).
    void scroll(Vector2 screen, float steps);

    bool empty() const { return events_.empty(); }
    std::size_t size() const { return events_.size(); }
    // Everything pushed since the last call, oldest first; the queue is left empty.
    std::vector<InputEvent> take();

private:
    std::vector<InputEvent> events_;
};

} // namespace engine
