/*
 * Converts between the two drive modes and their stored text; loading compares against the same
 * function that saving writes with, so any text but "tap" gives Joystick.
 */
#include "game/foundation/DriveMode.hpp"

#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"

namespace game {

std::string driveModeText(DriveMode mode) {
    return mode == DriveMode::Tap ? "tap" : "joystick";
}

DriveMode loadDriveMode(const SaveGame& save) {
    return save.load(keys::driveMode, driveModeText(DriveMode::Joystick)) == driveModeText(DriveMode::Tap)
               ? DriveMode::Tap
               : DriveMode::Joystick;
}

void saveDriveMode(SaveGame& save, DriveMode mode) {
    save.save(keys::driveMode, driveModeText(mode));
}

} // namespace game
