#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class CameraRig;
}

namespace game::TapTiles {

// Fits the view to the screen so that the rows always fill the same width: the orthographic size
// is (height / width) x 0.5625 x `CameraOrthographicSize`, so a 9:16 portrait screen sees
// `CameraOrthographicSize` units above and below the centre and every screen sees 5.625 units
// across (with the default 5).
//
// The screen of that formula is the playing column: a window wider than 9:16 shows a centred
// 9:16 column (the scene covers the sides), so there the height alone sets the size.
//
// It fits before the first frame, again 0.1 s later (a window settles its size), whenever the
// application gains or loses focus, and whenever the screen changes size.
class cameraSizeAdjust : public engine::Script {
public:
    static constexpr float columnAspect = 9.0f / 16.0f; // width over height of the playing column

    engine::Handle<engine::CameraRig> virtualCamera;
    float CameraOrthographicSize = 5; // 1 to 10

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationFocus(bool hasFocus) override;

    void RecalibrateCamera();

    // The orthographic size for a screen of `width` x `height` pixels.
    static float orthographicSizeFor(float width, float height, float cameraOrthographicSize);

private:
    int seenWidth_ = 0, seenHeight_ = 0;
};

} // namespace game::TapTiles
