#pragma once

#include "engine/math/Vector2.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
} // namespace engine

namespace app {

// What the autopilot reads off a patrol day's screen, and nothing more: where the things drawn
// in the world stand (the car, the road tiles, the barriers on them, the virus bombs with the
// blast zone drawn round each) and the numbers the HUD shows (the health bar, the counts on the
// buttons). The game's scripts keep much more (where a violator will turn, the path the car's
// mover follows, the stock behind a hidden button); a fair player knows none of it.
class PatrolScreen {
public:
    // Which of the day's end panels is up.
    enum class Panel { none, dayComplete, dayLost };

    struct Bomb {
        engine::Vector2 position;
        float reach = 0; // the radius of its drawn blast zone
    };

    explicit PatrolScreen(engine::Engine& engine) : engine_(engine) {}

    // The police car (tagged "Player"), when a day is on.
    std::optional<engine::Vector2> car() const;
    // Every road tile (tagged "Road"), in the scene's order.
    std::vector<engine::Vector2> roadTiles() const;
    // The tiles that show a barrier, finished or going up.
    std::vector<engine::Vector2> barrierTiles() const;
    std::vector<Bomb> bombs() const;
    // Whether the shield is drawn round the car.
    bool shieldUp() const;
    // The value on the health bar.
    std::optional<int> health() const;
    // The first whole number among the texts shown on an active object of that name or below it
    // ("3", "x3", "3 left"); none when it shows no number.
    std::optional<int> numberOn(std::string_view name) const;
    // The day's end as its panels show it.
    Panel endPanel() const;
    // Whether the day is steered with an on-screen stick (else by tapping the roads).
    bool hasJoystick() const;
    // Whether the world moves: the day has begun and is not paused.
    bool timeRuns() const;

private:
    engine::Engine& engine_;
};

} // namespace app
