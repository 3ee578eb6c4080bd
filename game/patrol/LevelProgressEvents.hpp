#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vector2.hpp"

#include <string>

namespace game {

// The day's compact trace, sent with the day's end event: one entry per thing that happened
// ("d87 " a car contact with 87 s left, "u3,-2 " a barrier placed at 3,-2, ...) and, entry for entry,
// the distance driven before it in tenths of a unit. Never saved: it lives as long as the scene.
class LevelProgressEvents : public engine::Script {
public:
    static engine::Handle<LevelProgressEvents> instance;

    engine::Handle<engine::GameObject> player; // the player car, set by the scene

    std::string progress;         // the event trace
    std::string distTravProgress; // the distance trace
    float distTravelled = 0;      // since the last entry
    engine::Vector2 prevPosition;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // progChar is one of c, d, x, e, s, p; the entry carries the countdown's whole seconds left.
    void AddProgress(const std::string& progChar);
    // A barrier placed on the road tile at coorX, coorY.
    void UsedCheckpoint(float coorX, float coorY);
    // Closes the distance entry of the event just written.
    void RecordDistanceTravelled();

private:
    engine::Vector2 playerPosition() const;
};

} // namespace game
