#pragma once

namespace scenes {

// Where the day's screen leaves the town in view, in canvas units of the 1080 x 1920 portrait
// reference: the HUD builder keeps its controls within these bands and the camera frames the
// town between them.
struct HudLayout {
    static constexpr float referenceHeight = 1920;
    static constexpr float topBarHeight = 400;         // pause, countdown, violators left, health, multiplier
    static constexpr float bottomControlsHeight = 560; // the corner buttons and the joystick's area
    static constexpr float placerBannerHeight = 130;   // the checkpoint placer's hint, below the top bar

    // The band between them as fractions of the screen's height, counted from the bottom.
    static constexpr float mapBottom = bottomControlsHeight / referenceHeight;
    static constexpr float mapTop = 1 - topBarHeight / referenceHeight;
    static constexpr float mapHeight = mapTop - mapBottom;
    static constexpr float mapMiddle = (mapTop + mapBottom) / 2;
    // The same while the checkpoint placer's hint shows under the top bar.
    static constexpr float placingTop = mapTop - placerBannerHeight / referenceHeight;
    static constexpr float placingHeight = placingTop - mapBottom;
    static constexpr float placingMiddle = (placingTop + mapBottom) / 2;
};

} // namespace scenes
