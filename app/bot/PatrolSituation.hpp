#pragma once

#include "app/bot/PatrolScreen.hpp"
#include "app/bot/RoadPlanner.hpp"
#include "app/bot/ViolatorWatch.hpp"
#include "engine/math/Vector2.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace app {

// Everything the autopilot knows of the day at one decision: what the screen shows now, with what
// it has learned by watching (which way people walk, how fast the car goes, what a catch costs).
struct PatrolSituation {
    engine::Vector2 car;
    float carSpeed = 0; // world units a second
    std::vector<ViolatorWatch::Sighting> violators;
    std::vector<PatrolScreen::Bomb> bombs;
    std::vector<RoadPlanner::Cell> barriers; // standing, going up, or already tapped for
    std::optional<int> health;
    bool shielded = false;
    int catchCost = 0;          // the health a catch by the car costs
    bool barriersLeft = false;  // the checkpoint button is there, with checkpoints left on it
    bool sanitizerLeft = false; // the sanitizer button is there, with bottles left on it
    // Whether a tap at a world point would reach the world now (on the screen, clear of the HUD).
    std::function<bool(engine::Vector2)> tappable;
};

} // namespace app
