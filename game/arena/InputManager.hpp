#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vector2.hpp"

namespace engine {
class Camera;
}

namespace game::TapTiles {

// Turns presses into taps, in the frame their events arrive. Every press counts: the mouse and
// each new finger (two thumbs at once are two taps). A press that a control or an open panel
// took is left to it; any other press adds a row, and one on a tile starts (or resumes) the
// scroll and taps that tile.
//
// A press is matched against the picture the player saw: the camera's rig moves the camera
// only at lateUpdate, so during update the camera still stands where the last frame was drawn
// from, however far the scroll moves this frame.
class InputManager : public engine::Script {
public:
    static constexpr float pressRadius = 0.001f;

    engine::Handle<engine::Camera> cam; // the main camera, found at start when unset

    void start() override;
    void update() override;

    // One press at a screen point (pixels, top-left origin), not taken by the UI.
    void press(engine::Vector2 screen);
};

} // namespace game::TapTiles
