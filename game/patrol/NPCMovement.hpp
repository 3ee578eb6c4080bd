#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vector3.hpp"

#include <string>

namespace engine {
class Collider2D;
}

namespace game {

class GameManager;
class Road;

// A violator: walks the road grid on its own, choosing at every tile it reaches one of the open
// sides other than the one it came from. With no way on it has run away and the day is lost;
// running into the police car is a catch. A wary one also keeps away from the car at junctions.
//
// Tiles are reached through trigger contacts and, for tiles crossed within one frame, through a
// sweep of the frame's move. On the violator's root object (tag "ToCatch"), with a rigid body and a
// small trigger collider.
class NPCMovement : public engine::Script {
public:
    inline static const std::string ranAwayReason = "A person got away on your watch.";
    // Farther than this from its tile, the violator is put back on it.
    static constexpr float snapDistance = 2.5f;

    // --- Set by the scene -----------------------------------------------------------------
    bool running = false;
    float speed = 2.0f;
    engine::Handle<engine::GameObject> currentRoad; // the starting tile
    // A wary violator, with the car near, takes the way that leads away from it (WaryChoice);
    // without `wary` (or with no car to watch) the walk is the plain random one.
    bool wary = false;
    engine::Handle<engine::GameObject> watchedCar;

    // --- Code-set -------------------------------------------------------------------------
    int currentDirection = 0; // side index (left, right, up, down), or -1 for none
    bool moving = false;      // a direction has been chosen for the current tile
    engine::Handle<engine::GameObject> nextTargetRoad;
    engine::Handle<engine::Collider2D> prevCollision;
    int prevDirection = -1; // -1 until the first choice
    engine::Vector3 prevPosition;
    engine::Vector3 rotation;
    engine::Vector3 transformPos; // this frame's unit step
    float collisionCircleRadius = 0;

    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    // The contact handler: a new road tile to choose from, or the police car.
    void handleContact(engine::Collider2D& other);
    // Before each step: back onto the tile when the violator strayed from it.
    void check();

    // Round the position to whole units: all of it, x (and z) only, y (and z) only.
    void snapPosition();
    void snapPositionX();
    void snapPositionY();

private:
    int chooseDirection();
    void face();
    void sweep();
    GameManager* referee() const;
    void caught();
};

} // namespace game
