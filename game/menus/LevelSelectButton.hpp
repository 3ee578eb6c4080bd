#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// One day's button on the level select screen. It shows its day number and, when clicked, asks
// the scene's sceneManager for the day's scene. Its lock state decides whether it can be clicked
// and how its padlock (`lockImage`, whose first child is an extra mark) looks:
//
//   open                 clickable, padlock hidden
//   locked               not clickable, padlock as the scene left it
//   released             not clickable, padlock shown without its mark (the special event
//                        opens the day, but the player has not played up to it yet)
//   locked with padlock  not clickable, padlock shown
class LevelSelectButton : public engine::Script {
public:
    engine::Handle<engine::GameObject> lockImage;
    engine::Handle<engine::Text> levelNumber;
    bool isLocked = false;
    int sceneNumber = 0;         // the day
    int loadIndexStartsFrom = 3; // the build index of day 1

    void start() override;

    // Bound to the button's click. The lock is the button's not being clickable; this does not
    // look at isLocked.
    void LoadSceneCustomSelect();

    void unlockScene();
    void LockScene();
    void UnlockSceneRemote();
    void LockSceneRemote();

private:
    void setClickable(bool clickable);
    engine::GameObject* lockMark() const;
};

} // namespace game
