#pragma once

namespace scenes {

// The places in the build list that the menu screens load or are loaded at.
struct SceneIndices {
    static constexpr int startScreen = 0;
    static constexpr int menu = 1;
    static constexpr int tutorial = 2; // day 0
    static constexpr int firstDay = 3; // day N is at firstDay + N - 1
    static constexpr int dayCount = 12;

    // Where day `day` of the campaign sits (the tutorial is day 0).
    static constexpr int ofDay(int day) { return tutorial + day; }
};

} // namespace scenes
