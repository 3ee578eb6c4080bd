/*
 * Turns player input into a position for the target, leaving the driving to the path mover. Each
 * frame takes one route: a joystick places the target relative to the car, while without one a
 * held pointer is projected onto the ground, matched to road tiles and followed by a path request.
 */
#include "game/patrol/PlayerMovementManager.hpp"

#include "engine/camera/Camera.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/pathfinding/Seeker.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/ui/FloatingJoystick.hpp"
#include "engine/ui/RectTransform.hpp" // FloatingJoystick.hpp needs it complete
#include "engine/ui/UiSystem.hpp"
#include "game/patrol/GridRounding.hpp"
#include "game/patrol/PatrolTags.hpp"

namespace game {

engine::Vector3 PlayerMovementManager::joystickOffset(float horizontal, float vertical, float sensitivity) {
    auto axis = [&](float value) {
        // An axis of 0.47 becomes 2.35, rounds to 2 and gives 0.4, or 0.8 at a sensitivity of 2.
        return GridRounding::round(joystickSteps * value) / joystickSteps * sensitivity;
    };
    return {axis(horizontal), axis(vertical), 0};
}

void PlayerMovementManager::start() {
    cam = engine::Camera::main(engine());
    // Starting on the car leaves no distance to drive before the first input.
    if (target && player)
        target->transform().setPosition(player->transform().position());
}

void PlayerMovementManager::update() {
    if (!moveEnabled || !target || !player)
        return;
    if (joystick)
        followJoystick();
    else
        followTap();
}

void PlayerMovementManager::followJoystick() {
    // The mover follows the target by itself; nothing to request here.
    mousePos = joystickOffset(joystick->horizontal(), joystick->vertical(), joystickSensitivity);
    // Placed afresh from the car's position each frame, so a centred stick brings the target back
    // onto the car.
    target->transform().setPosition(player->transform().position() + mousePos);
}

void PlayerMovementManager::followTap() {
    const engine::Input& input = engine::Input::of(engine());
    mousePos = input.pointerPosition();
    // Tests for held, not just pressed, so dragging a finger keeps choosing new tiles.
    if (!input.primaryHeld() || !cam)
        return;
    if (engine::UiSystem::of(engine()).isPointerOverUi() || (tapsTakenBy && tapsTakenBy->activeInHierarchy()))
        return;
    const auto ground = cam->screenPointToGroundPlane(mousePos.xy());
    // Without a ground point the previous target stands.
    if (!ground)
        return;
    for (engine::Collider2D* found :
         engine::Physics2D::of(engine()).overlapCircleAll(ground->xy(), tapRadius)) {
        if (!found->gameObject().compareTag(tags::road))
            continue;
        // Each request replaces the one still pending, so the last tile found wins.
        target->transform().setPosition(found->gameObject().transform().position());
        if (seeker)
            seeker->startPath(player->transform().position(), target->transform().position());
    }
}

} // namespace game
