#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {
class Camera;
class FloatingJoystick;
class Seeker;
} // namespace engine

namespace game {

// The car controller the days use: the player's input places `target`, and the path mover on the
// car drives it along the roads towards it. With a joystick the target sits just ahead of the car
// in the pushed direction; without one, holding a finger on a road tile sends the car there. A
// finger on a control of the screen (a button, the top bar) is the control's, never the car's.
class PlayerMovementManager : public engine::Script {
public:
    // Joystick axes are quantised to steps of 1/5 before scaling.
    static constexpr float joystickSteps = 5.0f;
    // How near a tap must come to a road tile's collider to pick that tile.
    static constexpr float tapRadius = 0.9f;

    // --- Set by the scene (the garage sets joystickSensitivity, the tutorial moveEnabled) ---
    bool moveEnabled = true;
    engine::Handle<engine::FloatingJoystick> joystick; // empty: tap mode
    float joystickSensitivity = 1.0f;
    engine::Handle<engine::GameObject> target;
    engine::Handle<engine::Seeker> seeker;
    engine::Handle<engine::GameObject> player;
    // While this object is active the taps are its own, not the car's (the checkpoint placer).
    engine::Handle<engine::GameObject> tapsTakenBy;

    // --- Code-set -------------------------------------------------------------------------
    engine::Handle<engine::Camera> cam; // the main camera, taken at start
    engine::Vector3 mousePos;           // the joystick offset, or the pointer in tap mode

    void start() override;
    void update() override;

    // Where the joystick puts the target relative to the car.
    static engine::Vector3 joystickOffset(float horizontal, float vertical, float sensitivity);

private:
    void followJoystick();
    void followTap();
};

} // namespace game
