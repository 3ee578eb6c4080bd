/*
 * Turns a day number into a label and a scene index, and switches the button between its lock
 * states, each a mix of clickability, isLocked and the padlock objects. LockdownLocksManager
 * chooses among these states by the button's position in its list.
 */
#include "game/menus/LevelSelectButton.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/sceneManager.hpp"

#include <string>

namespace game {

void LevelSelectButton::start() {
    if (levelNumber)
        levelNumber->setText(std::to_string(sceneNumber));
}

void LevelSelectButton::LoadSceneCustomSelect() {
    // With loadIndexStartsFrom 3, day 1 loads index 3 and day 12 loads index 14.
    if (auto* scenes = engine().findObjectOfType<sceneManager>())
        scenes->LoadScene(sceneNumber + loadIndexStartsFrom - 1);
}

void LevelSelectButton::unlockScene() {
    setClickable(true);
    isLocked = false;
    if (lockImage)
        lockImage->setActive(false);
}

void LevelSelectButton::LockScene() {
    setClickable(false);
    isLocked = true;
}

void LevelSelectButton::UnlockSceneRemote() {
    // The full lock comes first because it shows the padlock; only then is the mark on it hidden.
    LockSceneRemote();
    if (auto* mark = lockMark())
        mark->setActive(false);
}

void LevelSelectButton::LockSceneRemote() {
    setClickable(false);
    isLocked = true;
    if (lockImage)
        lockImage->setActive(true);
}

void LevelSelectButton::setClickable(bool clickable) {
    if (auto* button = gameObject().getComponent<engine::Button>())
        button->setInteractable(clickable);
}

engine::GameObject* LevelSelectButton::lockMark() const {
    // child(0) needs at least one child, so a padlock without children simply has no mark.
    if (!lockImage || lockImage->transform().childCount() == 0)
        return nullptr;
    return &lockImage->transform().child(0).gameObject();
}

} // namespace game
