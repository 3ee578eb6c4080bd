/*
 * Reads the saved drive mode once at the start of the day and applies it to the car and the
 * on-screen aids; unset handles are skipped.
 */
#include "game/patrol/DriveModeSwitch.hpp"

#include "engine/core/Engine.hpp"
#include "game/foundation/DriveMode.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/patrol/PlayerMovementManager.hpp"

namespace game {

void DriveModeSwitch::start() {
    const bool tap = loadDriveMode(SaveGame(engine().persistentDataPath(), log())) == DriveMode::Tap;
    if (tap && driver)
        driver->joystick.reset();
    if (joystickArea)
        joystickArea->setActive(!tap);
    if (tapHint)
        tapHint->setActive(tap);
}

} // namespace game
