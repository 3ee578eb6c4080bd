#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class Text;
}

namespace game {

// The menu's Play button: the furthest day the player may play, which is the last button the
// level select opens (the day after the furthest won day, within the special event's limit and
// the days the game has). Its label names that day. With no day open the button cannot be clicked.
class PlayNextDay : public engine::Script {
public:
    engine::Handle<engine::Text> label;
    int dayCount = 12;           // days in the game
    int loadIndexStartsFrom = 3; // the build index of day 1

    void start() override;

    // Bound to the button's click.
    void Play();

    // The day Play opens; 0 when none is open.
    int nextDay() const;
};

} // namespace game
