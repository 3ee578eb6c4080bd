#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vector2.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class FloatingJoystick;
} // namespace engine

namespace game {
class GameManager;
class HealthBar;
} // namespace game

namespace app {

// What the autopilot reads off a patrol day's screen, and nothing more: where the things drawn
// in the world stand (the car, the road tiles, the barriers on them, the virus bombs with the
// blast zone drawn round each) and the numbers the HUD shows (the health bar, the counts on the
// buttons). The game's scripts keep much more (where a violator will turn, the path the car's
// mover follows, the stock behind a hidden button); a fair player knows none of it.
//
// It lives as long as the scene it reads: the HUD's parts are looked up once, not at every look,
// which keeps the autopilot's turn cheap on a town of a thousand violators.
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
    // The scene's one component of a kind, found on first use (active or not) and then kept.
    template <class T>
    T* once(std::optional<engine::Handle<T>>& kept) const;
    const game::GameManager* referee() const;
    const engine::GameObject* named(std::string_view name) const;

    engine::Engine& engine_;
    mutable std::optional<engine::Handle<game::HealthBar>> health_;
    mutable std::optional<engine::Handle<game::GameManager>> referee_;
    mutable std::optional<engine::Handle<engine::FloatingJoystick>> joystick_;
    mutable std::map<std::string, engine::Handle<engine::GameObject>, std::less<>> named_;
};

} // namespace app
