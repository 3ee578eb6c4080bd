#pragma once

#include "engine/core/Engine.hpp"
#include "scenes/level/LevelFile.hpp"
#include "scenes/patrol/PatrolDay.hpp"

namespace scenes {

// The screen of a patrol day over the town, laid out for a phone held upright (1080 x 1920
// canvas units): along the top the pause button, the countdown with its clock, the violators
// still to catch, the health bar and the multiplier; in the bottom corners the sanitizer and
// checkpoint buttons within reach of the thumbs, and between them the joystick's area. Needs the
// rules and the world built first (see PatrolDayBuilder).
class PatrolHudBuilder {
public:
    // Seconds left below which the clock flickers and the phone ticks.
    static constexpr int flickerBelowSeconds = 10;
    static constexpr int hurryBelowSeconds = 30;
    // Icons of the violators-left indicator; a bigger day shows its count beside them.
    static constexpr int maxViolatorIcons = 12;
    // The box a tap tests for road tiles: most of a tile (tiles are 2 apart), so a tap anywhere
    // near a straight tile's centre finds it, and never two tiles at once.
    static constexpr float placerBox = 1.6f;

    PatrolHudBuilder(engine::Engine& engine, const LevelFile& level, PatrolDay& day);

    void build();

private:
    void buildTopBar(engine::Transform& canvas);
    void buildCountdown(engine::Transform& bar);
    void buildViolatorsLeft(engine::Transform& bar);
    void buildHealthBar(engine::Transform& bar);
    void buildMultiplier(engine::Transform& bar);
    void buildPauseButton(engine::Transform& bar);
    void buildSanitizer(engine::Transform& canvas);
    void buildCheckpoints(engine::Transform& canvas);
    void buildJoystick(engine::Transform& canvas);

    engine::Engine& engine_;
    const LevelFile& level_;
    PatrolDay& day_;
};

} // namespace scenes
