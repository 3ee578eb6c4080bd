/*
 * Converts the screen's pixel size into an orthographic size for the camera rig. Each trigger goes
 * through RecalibrateCamera, which also records the size it used, so update() can compare and
 * recalculate only after a change.
 */
#include "game/arena/cameraSizeAdjust.hpp"

#include "engine/camera/CameraRig.hpp"
#include "engine/core/Engine.hpp"

#include <algorithm>

namespace game::TapTiles {

namespace {

constexpr float settleSeconds = 0.1f;
constexpr float referenceAspect = 0.5625f;

} // namespace

float cameraSizeAdjust::orthographicSizeFor(float width, float height, float cameraOrthographicSize) {
    // A screen without area would lead to a division by zero, so the configured size is returned
    // unscaled.
    if (width <= 0 || height <= 0)
        return cameraOrthographicSize;
    // With the default 5, a 1080 x 2400 screen keeps its width and gets 2400 / 1080 x 0.5625 x 5 =
    // 6.25; at 1920 x 1080 the column is 607.5 wide and the result is 5.
    const float column = std::min(width, height * columnAspect);
    return height / column * referenceAspect * cameraOrthographicSize;
}

void cameraSizeAdjust::awake() {
    RecalibrateCamera();
}

void cameraSizeAdjust::start() {
    invoke([this] { RecalibrateCamera(); }, settleSeconds);
}

void cameraSizeAdjust::update() {
    const engine::Screen& screen = engine().screen();
    if (screen.width != seenWidth_ || screen.height != seenHeight_)
        RecalibrateCamera();
}

void cameraSizeAdjust::onApplicationFocus(bool /*hasFocus*/) {
    RecalibrateCamera();
}

void cameraSizeAdjust::RecalibrateCamera() {
    const engine::Screen& screen = engine().screen();
    seenWidth_ = screen.width;
    seenHeight_ = screen.height;
    if (virtualCamera)
        virtualCamera->orthographicSize = orthographicSizeFor(
            static_cast<float>(screen.width), static_cast<float>(screen.height), CameraOrthographicSize);
}

} // namespace game::TapTiles
