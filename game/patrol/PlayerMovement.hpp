#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {
class Collider2D;
class FloatingJoystick;
} // namespace engine

namespace game {

// The grid-steering car controller: drives the car itself along one of the four axes and turns
// at a junction when the joystick points to an open side of the tile it has reached. It stops on
// a tile whose way ahead is closed and sets off again as soon as the wanted side is open.
class PlayerMovement : public engine::Script {
public:
    // A joystick axis must pass this to count as an intention.
    static constexpr float joystickThreshold = 0.5f;
    // Farther than this from its last tile, the car is moved onto the nearest one.
    static constexpr float snapDistance = 2.5f;
    static constexpr int turnVibrationMs = 50;

    // --- Set by the scene -----------------------------------------------------------------
    float speed = 0; // world units per second
    engine::Handle<engine::FloatingJoystick> joystick;

    // --- Code-set -------------------------------------------------------------------------
    engine::Vector3 newDirection;                     // the wanted direction: (±1, 0) or (0, ±1)
    engine::Vector3 currentDirection;                 // the driving direction, or zero when stopped
    engine::Handle<engine::Collider2D> prevCollision; // the last tile handled
    engine::Handle<engine::Collider2D> _collision;    // the tile the car stopped on
    bool stopMoving = false;
    engine::Vector3 prevPosition;
    float collisionCircleRadius = 0;

    void start() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    // The road handler: what the car does on reaching a tile.
    void handleRoad(engine::Collider2D& tile);
    // Takes the wanted direction and turns the car to face it.
    void ChangeDirection();
    // Before each move: clears a direction the tile has no side for, and brings back a car that
    // strayed from the grid.
    void check();

    // Equal within the tolerance the car's direction tests use.
    static bool sameDirection(engine::Vector3 a, engine::Vector3 b);
    // The side a direction leads out through, or none (-1) for zero.
    static int sideOf(engine::Vector3 direction);

private:
    void readJoystick();
    void move();
    void sweep();
    void snapToNearestRoad(float radius);
};

} // namespace game
