#pragma once

#include "app/bot/RoadPlanner.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vector2.hpp"

#include <vector>

namespace engine {
class Engine;
} // namespace engine

namespace app {

// What the autopilot has seen of the violators: where each stood at its last two looks, and so
// which way it walks and how fast, as a player watching the screen would tell.
class ViolatorWatch {
public:
    struct Sighting {
        engine::Vector2 position;
        int heading = RoadPlanner::noSide; // the side it was last seen walking toward
        float speed = 0;                   // world units per second, once seen moving
    };

    // Looks at the violators on the screen now (objects tagged "ToCatch"), at `now` seconds.
    void look(engine::Engine& engine, double now);
    void forget() { watched_.clear(); }

    // One for each violator seen at the last look, in the order the scene lists them.
    std::vector<Sighting> sightings() const;

private:
    struct Watched {
        engine::Handle<engine::GameObject> object;
        double seenAt = 0;
        Sighting sighting;
    };

    void update(Watched& watched, engine::Vector2 position, double now) const;

    std::vector<Watched> watched_;
};

} // namespace app
