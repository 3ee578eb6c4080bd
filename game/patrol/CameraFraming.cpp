#include "game/patrol/CameraFraming.hpp"

#include "engine/camera/CameraRig.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"

#include <algorithm>

namespace game {

namespace {

// Keeps a view of half-extent `half` over [low, high]; a span narrower than the view is centred.
float keepWithin(float wanted, float low, float high, float half) {
    if (high - low <= 2 * half)
        return (low + high) / 2;
    return std::clamp(wanted, low + half, high - half);
}

} // namespace

CameraFraming::Band CameraFraming::band(float canvasHeight) const {
    const float height = std::max(canvasHeight, 1.0f);
    const float top = topBand + (placing_ ? placerBand : 0);
    // A canvas too short for its bands still leaves the town a sliver of the screen.
    const float bottom = std::min(bottomBand / height, 0.45f);
    return {bottom, std::max(1 - top / height, bottom + 0.1f)};
}

float CameraFraming::fittedSize(float aspect, Band band) const {
    const engine::Vector2 extent = townMax - townMin;
    return std::max(extent.x / aspect / 2, extent.y / (band.top - band.bottom) / 2);
}

bool CameraFraming::fitsWhole(int width, int height, float canvasHeight) const {
    if (width <= 0 || height <= 0)
        return true;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float size = fittedSize(aspect, band(canvasHeight));
    return static_cast<float>(height) / (2 * size) * tileSize >= minTilePixels;
}

CameraFraming::Frame CameraFraming::frameFor(int width, int height, float canvasHeight,
                                             engine::Vector2 carAt) const {
    const float aspect = width > 0 && height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1;
    const Band free = band(canvasHeight);
    const float bandMiddle = (free.top + free.bottom) / 2;
    const engine::Vector2 town = (townMin + townMax) * 0.5f;

    Frame frame;
    engine::Vector2 looked = town; // what the band's middle shows
    frame.size = fittedSize(aspect, free);
    if (!placing_ && !fitsWhole(width, height, canvasHeight)) {
        frame.size = static_cast<float>(height) / (2 * minTilePixels) * tileSize;
        const float halfWide = frame.size * aspect;
        const float halfHigh = frame.size * (free.top - free.bottom);
        looked = {keepWithin(carAt.x, townMin.x, townMax.x, halfWide),
                  keepWithin(carAt.y, townMin.y, townMax.y, halfHigh)};
    }
    // The camera looks at the screen's middle; the band's middle lies this far above or below.
    frame.centre = {looked.x, looked.y - (bandMiddle - 0.5f) * 2 * frame.size};
    return frame;
}

void CameraFraming::update() {
    if (!rig || !focus)
        return;
    const engine::Screen& screen = engine().screen();
    const float canvasHeight = hud ? hud->size().y : 1920.0f;
    const engine::Vector2 carAt = car ? car->transform().position().xy() : (townMin + townMax) * 0.5f;
    const Frame frame = frameFor(screen.width, screen.height, canvasHeight, carAt);
    focus->transform().setPosition({frame.centre.x, frame.centre.y, 0});
    rig->follow = focus;
    rig->followOffset = {0, 0, cameraHeight};
    rig->orthographicSize = frame.size;
}

} // namespace game
