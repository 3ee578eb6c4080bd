#include "game/menus/DriveModeChoice.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/foundation/SaveGame.hpp"

namespace game {

void DriveModeChoice::start() {
    const DriveMode saved = loadDriveMode(SaveGame(engine().persistentDataPath(), log()));
    if (joystickToggle)
        joystickToggle->setIsOnWithoutNotify(saved == DriveMode::Joystick);
    if (tapToggle)
        tapToggle->setIsOnWithoutNotify(saved == DriveMode::Tap);
}

// The group turns the other toggle off as this one goes on; only the one going on is saved.
void DriveModeChoice::Choose(DriveMode mode, bool isOn) {
    if (!isOn)
        return;
    SaveGame save(engine().persistentDataPath(), log());
    saveDriveMode(save, mode);
}

} // namespace game
