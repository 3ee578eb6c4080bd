#pragma once

#include <string>

namespace game {

class SaveGame;

// How the player drives the police car, as chosen in the settings and kept under "driveMode": with
// the floating joystick, or by tapping the road where the car should go. Any other stored text
// reads as the joystick, the setting's default.
enum class DriveMode { Joystick, Tap };

DriveMode loadDriveMode(const SaveGame& save);
void saveDriveMode(SaveGame& save, DriveMode mode);
// The stored text of a mode: "joystick" or "tap".
std::string driveModeText(DriveMode mode);

} // namespace game
