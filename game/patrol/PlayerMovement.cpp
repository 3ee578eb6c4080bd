/*
 * Drives an object over a grid of road tiles, one axis at a time. Each frame reads the wish, tests
 * the current direction against the last tile, moves, then sweeps the stretch just covered;
 * trigger contacts feed the same tile handler. That handler decides between turning, stopping and
 * driving on, and records the tile that the next frame's test relies on. The wish outlives a
 * released stick, so a turn can be asked for before its junction.
 */
#include "game/patrol/PlayerMovement.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/ui/FloatingJoystick.hpp"
#include "engine/ui/RectTransform.hpp" // FloatingJoystick.hpp needs it complete
#include "game/patrol/PatrolTags.hpp"
#include "game/patrol/Road.hpp"
#include "game/patrol/RoadSide.hpp"
#include "game/patrol/Vibrator.hpp"

#include <limits>

namespace game {

namespace {

// Compared with a squared length, so directions match when they differ by less than about 0.00001.
constexpr float sameDirectionTolerance = 9.99999944e-11f;

// Reduces an axis to -1, 0 or 1: 0.7 gives 1, -0.3 gives 0, and exactly 0.5 still gives 0.
float intention(float axis) {
    if (axis > PlayerMovement::joystickThreshold)
        return 1.0f;
    if (axis < -PlayerMovement::joystickThreshold)
        return -1.0f;
    return 0.0f;
}

Road* roadOf(const engine::Handle<engine::Collider2D>& collider) {
    return collider ? collider->gameObject().getComponent<Road>() : nullptr;
}

} // namespace

bool PlayerMovement::sameDirection(engine::Vector3 a, engine::Vector3 b) {
    return (a - b).lengthSquared() < sameDirectionTolerance;
}

// Exact comparison works because the directions set in this class are built from whole 1, -1 and
// 0. A slanted vector such as (0.7, 0.7, 0) leads out through no side.
int PlayerMovement::sideOf(engine::Vector3 direction) {
    if (direction.x == 1.0f)
        return RoadSide::right;
    if (direction.x == -1.0f)
        return RoadSide::left;
    if (direction.y == 1.0f)
        return RoadSide::up;
    if (direction.y == -1.0f)
        return RoadSide::down;
    return RoadSide::none;
}

void PlayerMovement::start() {
    stopMoving = false;
    currentDirection = newDirection = engine::Vector3{0, 1, 0};
}

void PlayerMovement::update() {
    // A stopped car makes no progress to a new tile, so the tile it stands on is handled again
    // each frame until the wished side is open. This runs before the joystick is read, so a new
    // wish takes effect here one frame later.
    if (sameDirection(currentDirection, {}) && stopMoving && _collision)
        handleRoad(*_collision);
    readJoystick();
    check();
    move();
    sweep();
}

void PlayerMovement::readJoystick() {
    const float hx = joystick ? intention(joystick->horizontal()) : 0.0f;
    const float vy = joystick ? intention(joystick->vertical()) : 0.0f;
    // Vertical wins when both axes are pushed; a released stick keeps the last wish.
    if (hx != 0)
        newDirection = {hx, 0, newDirection.z};
    if (vy != 0)
        newDirection = {0, vy, newDirection.z};
}

void PlayerMovement::move() {
    prevPosition = transform().position();
    transform().setPosition(prevPosition + currentDirection * (time().deltaTime * speed));
}

void PlayerMovement::sweep() {
    // Tiles crossed within one frame are handled even when no contact was reported for them.
    const engine::Vector3 now = transform().position();
    // The whole step serves as radius around its middle, so the circle reaches half a step past
    // both ends: from x = 0 to 0.4 it covers -0.2 to 0.6.
    collisionCircleRadius = engine::Vector3::distance(prevPosition, now);
    const engine::Vector3 middle = (prevPosition + now) * 0.5f;
    for (engine::Collider2D* found :
         engine::Physics2D::of(engine()).overlapCircleAll(middle.xy(), collisionCircleRadius))
        if (!found->gameObject().destroyed() && found != prevCollision.get() &&
            found->gameObject().compareTag(tags::road))
            handleRoad(*found);
}

void PlayerMovement::onTriggerEnter2D(engine::Collider2D& other) {
    handleRoad(other);
}

void PlayerMovement::handleRoad(engine::Collider2D& tile) {
    if (!tile.gameObject().compareTag(tags::road))
        return;
    // Recorded before the straight-road return, because check and sweep need the last tile even
    // when there is nothing to decide on it.
    prevCollision = &tile;
    const Road* road = tile.gameObject().getComponent<Road>();
    if (!road || road->isSraightRoad)
        return;
    const Road::Directions table = road->GetDirections();
    // The side indexes the table directly, so none (-1) must be ruled out before calling this.
    auto open = [&](int side) { return table[static_cast<std::size_t>(side)] != RoadSide::none; };

    if (sameDirection(newDirection, currentDirection)) {
        stopMoving = false;
        const int ahead = sideOf(currentDirection);
        // Going straight on with the way ahead closed: stop, and keep the tile so that update can
        // retry it.
        if (ahead != RoadSide::none && !open(ahead)) {
            stopMoving = true;
            _collision = &tile;
            currentDirection = {};
        }
        return;
    }
    // A wish for a closed side changes nothing here; the car keeps its direction and the wish
    // waits for a later tile.
    const int wanted = sideOf(newDirection);
    if (wanted != RoadSide::none && open(wanted))
        ChangeDirection();
}

void PlayerMovement::ChangeDirection() {
    if (!sameDirection(currentDirection, newDirection))
        Vibrator::Vibrate(engine(), turnVibrationMs);
    currentDirection = newDirection;
    const int side = sideOf(currentDirection);
    if (side == RoadSide::none)
        return;
    engine::Vector3 angles = transform().eulerAngles();
    angles.z = RoadSide::facingDegrees(side);
    transform().setEulerAngles(angles);
}

void PlayerMovement::check() {
    const Road* road = roadOf(prevCollision);
    if (!road)
        return;
    engine::Collider2D& tile = *prevCollision;
    // The handler runs first so that it can turn the car, and only the offending axis is cleared
    // afterwards. Driving right with an open side above and a wish for up, it sets (0, 1, 0), and
    // clearing x leaves that turn intact.
    if (currentDirection.x < 0 && !road->left) {
        log().error("error caught code: 1!");
        handleRoad(tile);
        currentDirection.x = 0;
    } else if (currentDirection.x > 0 && !road->right) {
        log().error("error caught! code: 2");
        handleRoad(tile);
        currentDirection.x = 0;
    } else if (currentDirection.y < 0 && !road->down) {
        log().error("error caught! code: 3");
        handleRoad(tile);
        currentDirection.y = 0;
    } else if (currentDirection.y > 0 && !road->up) {
        log().error("error caught! code: 4");
        handleRoad(tile);
        currentDirection.y = 0;
    }
    const float away =
        engine::Vector3::distance(transform().position(), tile.gameObject().transform().position());
    // The distance to the last tile doubles as the search radius: a car 3 units away searches 3
    // units around itself, as far as that tile's position.
    if (away > snapDistance) {
        log().info("force snapped!");
        snapToNearestRoad(away);
    }
}

void PlayerMovement::snapToNearestRoad(float radius) {
    const engine::Vector3 here = transform().position();
    const engine::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (engine::Collider2D* found : engine::Physics2D::of(engine()).overlapCircleAll(here.xy(), radius)) {
        const engine::GameObject& object = found->gameObject();
        if (object.destroyed() || !object.compareTag(tags::road))
            continue;
        // Measured to the tile's position, not its collider's edge, since that position is where
        // the car will be put.
        const float d = engine::Vector3::distance(here, object.transform().position());
        if (d < best) {
            best = d;
            nearest = &object;
        }
    }
    // With no road tile in reach the car stays where it is.
    if (nearest)
        transform().setPosition(nearest->transform().position());
}

} // namespace game
