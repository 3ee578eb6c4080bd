#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

#include <string>

namespace game {

class SaveGame;

// The referee of a patrol day: counts the violators still free, takes each catch, and decides the
// day's outcome exactly once. A day opens frozen (one frame after it starts) and waits for a control
// of the scene to call NormalTime.
class GameManager : public engine::Script {
public:
    // --- Set by the scene -----------------------------------------------------------------
    engine::Handle<engine::GameObject> CompletedPanel; // shown at a win
    engine::Handle<engine::GameObject> GameOverPanel;  // carries the GameOver shown at a loss

    // --- The day's state (code-set) -------------------------------------------------------
    int NPCCount = 0; // violators not yet caught
    bool won = false;
    bool lost = false;

    void start() override;

    // One violator caught. winType is the catcher's tag followed by " Collide" ("Player Collide",
    // "Checkpoint Collide"), or empty for a violator that ran into the car and for the forced win of
    // a survive day's countdown. Wins the day when no violator is left, or at once when forced.
    // Ignored once the day is decided.
    void WinGame(const std::string& winType, bool forcedWin);
    // Loses the day with the reason shown on the loss panel. Ignored once the day is decided.
    void LostGame(const std::string& reason);

    bool decided() const { return won || lost; }

    // --- Bound to controls and events of the scene ----------------------------------------
    void ShowNPC();           // refreshes the violators-left indicator under the "Finish" object
    void OpenedCheckpoints(); // the player opened the checkpoint placer: noted in the day's trace
    // The referee is the one owner of a day's time scale: nothing else in the day sets it.
    void StopTime();   // freezes game time one frame later
    void NormalTime(); // lets game time run, and calls off a freeze still on its way

private:
    engine::Routine timeToZero();
    engine::RoutineHandle pendingFreeze_;
    void sendAchievements();
};

} // namespace game
