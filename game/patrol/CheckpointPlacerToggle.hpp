#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace game {
class GameManager;
class RoadGraphics;
} // namespace game

namespace game {

class CameraFraming;

// What the checkpoint button does: opens the checkpoint placer (noting it in the day's trace,
// lighting up the straight roads a barrier fits on and showing the whole town) or, when it is
// open, closes it again and goes back to the car.
class CheckpointPlacerToggle : public engine::Script {
public:
    engine::Handle<engine::GameObject> placer; // the CheckpointGenerator's object
    engine::Handle<game::RoadGraphics> roads;
    engine::Handle<game::GameManager> referee;
    engine::Handle<CameraFraming> view;

    void Toggle();
    void Open();
    void Close();

    bool isOpen() const { return placer && placer->activeSelf(); }
};

} // namespace game
