/*
 * Walks a violator from tile to tile: contact with a new road tile marks it as the next one, and
 * the following update chooses a side there and steps that way. moving links the two halves:
 * handleContact clears it, and update sets it once a choice is made. Each frame aligns the walker,
 * corrects strays, moves it, then sweeps the move for further tiles. Touching the player's car
 * reports a catch, and having no way on reports a loss.
 */
#include "game/patrol/NPCMovement.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "game/patrol/DamageToGive.hpp"
#include "game/patrol/GameManager.hpp"
#include "game/patrol/GridRounding.hpp"
#include "game/patrol/PatrolTags.hpp"
#include "game/patrol/Road.hpp"
#include "game/patrol/RoadSide.hpp"
#include "game/patrol/WaryChoice.hpp"

namespace game {

void NPCMovement::update() {
    if (!running)
        return;
    // The choice of no side was made in an earlier update, so the loss comes a frame later;
    // LostGame drops the repeats once the day is decided.
    if (currentDirection == RoadSide::none)
        if (GameManager* gm = referee())
            gm->LostGame(ranAwayReason);
    if (!moving) {
        if (nextTargetRoad)
            currentRoad = nextTargetRoad;
        const int choice = chooseDirection();
        prevDirection = currentDirection;
        currentDirection = choice;
        moving = true;
    }
    face();
    check();
    // Taken after face and check, so their corrections do not count as part of the move and widen
    // the circle in sweep.
    prevPosition = transform().position();
    transform().setPosition(prevPosition + transformPos * (speed * time().deltaTime));
    sweep();
}

int NPCMovement::chooseDirection() {
    const Road* road = currentRoad ? currentRoad->getComponent<Road>() : nullptr;
    // A missing tile counts as no way on, so a running walker without a starting tile loses the
    // day.
    if (!road)
        return RoadSide::none;
    Road::Directions table = road->GetDirections();
    int& open = table[Road::openCountIndex];
    // At the first choice currentDirection still holds its default 0, which is no real heading;
    // prevDirection at -1 tells this apart, so no side is struck out.
    const bool cameFromSomewhere = prevDirection != RoadSide::none;
    if (cameFromSomewhere && currentDirection != RoadSide::none) {
        // Never back the way it came.
        --open;
        table[static_cast<std::size_t>(RoadSide::opposite(currentDirection))] = RoadSide::none;
    }
    if (wary && watchedCar)
        WaryChoice::keepWaysAway(table, currentRoad->transform().position(), watchedCar->transform().position());
    if (open <= 0)
        return RoadSide::none;
    // Picks the k-th side still open. Heading right into a crossing of four, left is struck out
    // and 3 remain; k = 2 passes right and returns up.
    int k = random().range(1, open);
    for (int side = 0; side < RoadSide::count; ++side)
        if (table[static_cast<std::size_t>(side)] != RoadSide::none && --k == 0)
            return side;
    return RoadSide::none;
}

void NPCMovement::face() {
    transformPos = RoadSide::step(currentDirection);
    if (currentDirection == RoadSide::none)
        return;
    rotation = transform().eulerAngles();
    rotation.z = RoadSide::facingDegrees(currentDirection);
    transform().setEulerAngles(rotation);
    // Keep to the integer line of the walking axis.
    if (currentDirection == RoadSide::left || currentDirection == RoadSide::right)
        snapPositionY();
    else
        snapPositionX();
}

// Compares the heading with the last road tile touched: a side missing there is logged and the
// walker is rounded along its walking axis, whereas face rounds across it.
void NPCMovement::check() {
    engine::GameObject* reference = currentRoad.get();
    if (engine::Collider2D* tile = prevCollision.get()) {
        if (const Road* road = tile->gameObject().getComponent<Road>()) {
            reference = &tile->gameObject();
            switch (currentDirection) {
            case RoadSide::left:
                if (!road->left) {
                    log().error("error caught!");
                    snapPositionX();
                    handleContact(*tile);
                }
                break;
            case RoadSide::right:
                if (!road->right) {
                    log().error("error caught!");
                    handleContact(*tile);
                    snapPositionX();
                }
                break;
            case RoadSide::up:
                if (!road->up) {
                    log().error("error caught!");
                    snapPositionY();
                    handleContact(*tile);
                }
                break;
            case RoadSide::down:
                if (!road->down) {
                    log().error("error caught!");
                    handleContact(*tile);
                    snapPositionY();
                }
                break;
            default:
                break;
            }
        }
    }
    // With its tile at (4, 0), a walker at (6.6, 0) is 2.6 away and is put back at (4, 0).
    if (reference &&
        engine::Vector3::distance(transform().position(), reference->transform().position()) > snapDistance) {
        log().info("force snapped!");
        transform().setPosition(reference->transform().position());
    }
}

void NPCMovement::sweep() {
    const engine::Vector3 now = transform().position();
    collisionCircleRadius = engine::Vector3::distance(prevPosition, now);
    // The circle sits at the midpoint but has the whole move as its radius: from x 1 to 1.5 it
    // covers 0.75 to 1.75.
    const engine::Vector3 middle = (prevPosition + now) * 0.5f;
    for (engine::Collider2D* found :
         engine::Physics2D::of(engine()).overlapCircleAll(middle.xy(), collisionCircleRadius))
        if (found && found != prevCollision.get() && found->gameObject().compareTag(tags::road))
            handleContact(*found);
}

void NPCMovement::onTriggerEnter2D(engine::Collider2D& other) {
    handleContact(other);
}

void NPCMovement::handleContact(engine::Collider2D& other) {
    engine::GameObject& object = other.gameObject();
    // A destroyed walker or object is ignored, since a later contact could otherwise report the
    // same violator caught twice.
    if (object.destroyed() || gameObject().destroyed())
        return;
    // The tile already being walked is skipped, or a contact with it would make the walker choose
    // again.
    if (&object != currentRoad.get() && object.compareTag(tags::road)) {
        snapPosition();
        prevCollision = &other;
        nextTargetRoad = &object;
        moving = false;
    } else if (object.compareTag(tags::player)) {
        if (GameManager* gm = referee())
            gm->WinGame("", false);
        caught();
    }
}

void NPCMovement::caught() {
    // The catch is this violator's one and only: it leaves the scene at once, so no contact check
    // meets it again and it can't walk on or run away afterwards.
    engine().destroy(DamageToGive::caughtObject(gameObject()));
}

GameManager* NPCMovement::referee() const {
    return engine().findObjectOfType<GameManager>();
}

void NPCMovement::snapPosition() {
    const engine::Vector3 p = transform().position();
    transform().setPosition({GridRounding::round(p.x), GridRounding::round(p.y), GridRounding::round(p.z)});
}

void NPCMovement::snapPositionX() {
    const engine::Vector3 p = transform().position();
    transform().setPosition({GridRounding::round(p.x), p.y, GridRounding::round(p.z)});
}

void NPCMovement::snapPositionY() {
    const engine::Vector3 p = transform().position();
    transform().setPosition({p.x, GridRounding::round(p.y), GridRounding::round(p.z)});
}

} // namespace game
