/*
 * Runs a tile's open sides and the timed closing and reopening of its barrier. Waking derives the
 * flags and joins the grid; destruction leaves it. LockBarrier and UnlockBarrier return at once,
 * and the routines they start flip isLocked after a wait. GetDirections reads that flag, so the
 * sides close when building ends, not when it is ordered.
 */
#include "game/patrol/Road.hpp"

#include "engine/core/Engine.hpp"
#include "game/patrol/LevelProgressEvents.hpp"
#include "game/patrol/RoadGrid.hpp"
#include "game/patrol/RoadSide.hpp"

namespace game {

void Road::awake() {
    DeriveFlags();
    RoadGrid::of(engine()).add(*this);
}

void Road::onDestroy() {
    RoadGrid::of(engine()).remove(*this);
}

void Road::DeriveFlags() {
    isSraightRoad = isHorizontalStraight() || isVerticalStraight();
    // The table counts 0 open sides on a locked tile, so endRoad is meaningful only when derived
    // unlocked.
    endRoad = GetDirections()[openCountIndex] == 1;
}

bool Road::hasSide(int side) const {
    switch (side) {
    case RoadSide::left:
        return left;
    case RoadSide::right:
        return right;
    case RoadSide::up:
        return up;
    case RoadSide::down:
        return down;
    default:
        return false;
    }
}

// Open left, up and down give {1, -1, 2, 3, 3}; the same tile locked gives {-1, -1, -1, -1, 0}.
Road::Directions Road::GetDirections() const {
    Directions table{};
    int open = 0;
    for (int side = 0; side < RoadSide::count; ++side)
        table[static_cast<std::size_t>(side)] = hasSide(side) && !isLocked ? ++open : RoadSide::none;
    table[openCountIndex] = open;
    return table;
}

bool Road::LockBarrier() {
    if (isLocking || barrierShown())
        return false;
    if (isVerticalStraight()) {
        reportCheckpoint();
        show(ConstructingBarrierHorizontal, true);
    } else if (isHorizontalStraight()) {
        reportCheckpoint();
        show(ConstructingBarrierVertical, true);
        if (barrier) {
            engine::Vector3 angles = barrier->transform().eulerAngles();
            angles.z = 90.0f;
            barrier->transform().setEulerAngles(angles);
        }
    } else {
        return false;
    }
    startRoutine(StartLockingBarrier());
    // Set at the order, so a second order during the two-second wait is refused although isLocked
    // is still false.
    isLocking = true;
    return true;
}

bool Road::UnlockBarrier() {
    if (!barrierShown())
        return false;
    startRoutine(StartUnlockingBarrier());
    return true;
}

engine::Routine Road::StartLockingBarrier() {
    co_await engine::WaitForSeconds{lockSeconds};
    isLocked = true;
    hideConstructingBarriers();
    show(barrier, true);
}

engine::Routine Road::StartUnlockingBarrier() {
    show(ConstructingBarrierHorizontal, isVerticalStraight());
    show(ConstructingBarrierVertical, isHorizontalStraight());
    // The tile stays closed, with the finished barrier still shown, until this wait ends.
    co_await engine::WaitForSeconds{unlockSeconds};
    isLocked = false;
    hideConstructingBarriers();
    show(barrier, false);
}

void Road::reportCheckpoint() const {
    if (LevelProgressEvents::instance) {
        const engine::Vector3 at = transform().position();
        LevelProgressEvents::instance->UsedCheckpoint(at.x, at.y);
    }
}

void Road::hideConstructingBarriers() {
    show(ConstructingBarrierHorizontal, false);
    show(ConstructingBarrierVertical, false);
}

void Road::show(const engine::Handle<engine::GameObject>& object, bool visible) {
    if (object)
        object->setActive(visible);
}

} // namespace game
