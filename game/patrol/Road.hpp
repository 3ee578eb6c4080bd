#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"

#include <array>

namespace game {

// One square tile of the road grid: the sides on which it joins its neighbours, the table that
// tells movers which ways lead on, and the police barrier that can close it.
//
// A barrier goes up once per tile per day: ordered (isLocking) -> 2 s of building, the tile still
// open -> locked, every side closed. Taking it down again reopens the tile but never clears
// isLocking, so the same tile can't take a second barrier.
class Road : public engine::Script {
public:
    // left, right, up, down, then the number of open sides. A closed side is -1; an open one
    // holds its 1-based rank among the open sides (movers only compare with -1).
    using Directions = std::array<int, 5>;
    static constexpr std::size_t openCountIndex = 4;
    static constexpr float lockSeconds = 2.0f;
    static constexpr float unlockSeconds = 1.0f;

    // --- Set by the scene -----------------------------------------------------------------
    engine::Handle<engine::GameObject> barrier; // the finished barrier, hidden until locked
    // Shown while a vertical straight tile (up and down only) is being closed.
    engine::Handle<engine::GameObject> ConstructingBarrierHorizontal;
    // Shown while a horizontal straight tile (left and right only) is being closed.
    engine::Handle<engine::GameObject> ConstructingBarrierVertical;
    bool left = false, right = false, up = false, down = false;

    // --- Derived from the sides when the tile wakes (DeriveFlags) -------------------------
    bool isSraightRoad = false; // exactly left+right or exactly up+down: the only tiles a barrier fits
    bool endRoad = false;       // exactly one open side

    // --- Barrier state --------------------------------------------------------------------
    bool isLocked = false;
    bool isLocking = false;

    // Joins the scene's RoadGrid, where movers look tiles up; leaves it when destroyed.
    void awake() override;
    void onDestroy() override;

    Directions GetDirections() const;

    // Orders a barrier on an open straight tile; false (and nothing changed) otherwise.
    bool LockBarrier();
    // Starts taking down a shown barrier; false (and nothing changed) when none is shown.
    bool UnlockBarrier();

    engine::Routine StartLockingBarrier();
    engine::Routine StartUnlockingBarrier();

    // Recomputes isSraightRoad and endRoad from the four side flags.
    void DeriveFlags();

    bool isVerticalStraight() const { return up && down && !left && !right; }
    bool isHorizontalStraight() const { return left && right && !up && !down; }
    bool barrierShown() const { return barrier && barrier->activeSelf(); }
    // The flag of side index 0..3 (left, right, up, down).
    bool hasSide(int side) const;

private:
    void reportCheckpoint() const;
    void hideConstructingBarriers();
    static void show(const engine::Handle<engine::GameObject>& object, bool visible);
};

} // namespace game
