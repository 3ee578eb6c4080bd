#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {
class Canvas;
class CameraRig;
} // namespace engine

namespace game {

// How a patrol day's camera frames the town, worked out afresh every frame from the window's
// size, so a window turned or resized mid-day stays framed. The town is fitted whole into the
// band that the day's controls leave free (below the HUD's top bar, above the bottom controls).
// Only a town too big to show that way at a readable size is followed instead: the car is kept
// in the band's middle, and the view stops at the town's edge rather than show the night beyond.
// While the checkpoint placer is open the band loses the placer's hint line at its top, and the
// town is fitted whole whatever its size, so every straight road is there to be tapped.
//
// The one place where the day's view is decided: it hands the rig a point to look at and a lens
// size, and the rig eases the move.
class CameraFraming : public engine::Script {
public:
    // A view: the ground point the camera looks at and half its height in world units.
    struct Frame {
        engine::Vector2 centre;
        float size = 5;
    };

    // --- Set by the scene -----------------------------------------------------------------
    engine::Handle<engine::CameraRig> rig;
    engine::Handle<engine::GameObject> car;
    engine::Handle<engine::GameObject> focus; // the point the rig follows; moved here every frame
    engine::Handle<engine::Canvas> hud;       // whose canvas units the bands below are in
    engine::Vector2 townMin, townMax;         // the town's ground rectangle, edges included
    float cameraHeight = -10;                 // the rig's offset along z from the ground
    float topBand = 400;                      // canvas units the HUD's top bar takes
    float bottomBand = 560;                   // and the bottom controls
    float placerBand = 130;                   // the placer's hint, under the top bar while placing
    float minTilePixels = 20;                 // a fitted tile smaller than this: follow the car
    float tileSize = 2;                       // world units between tile centres

    void FollowCar() { placing_ = false; }
    void ShowTown() { placing_ = true; }
    bool placing() const { return placing_; }

    // The frame for a screen of `width` x `height` pixels whose canvas is `canvasHeight` units
    // tall, the car at `carAt`.
    Frame frameFor(int width, int height, float canvasHeight, engine::Vector2 carAt) const;
    // Whether a screen of that size shows the whole town while driving.
    bool fitsWhole(int width, int height, float canvasHeight) const;

    void start() override { update(); }
    void update() override;

private:
    struct Band {
        float bottom, top; // fractions of the screen's height from the bottom
    };
    Band band(float canvasHeight) const;
    float fittedSize(float aspect, Band band) const;

    bool placing_ = false;
};

} // namespace game
