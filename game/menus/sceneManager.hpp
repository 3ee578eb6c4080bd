#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <optional>

namespace engine {
class Animator;
}

namespace game {

// Moves the player from scene to scene by build index. A scene that has a full-screen transition
// overlay gets its covering animation first and the load one second later; a scene without one
// changes at once. Every load through here puts the time scale back to 1, so a day that froze
// time never hands a frozen clock to the next scene.
//
// A scene the build list does not hold is refused: the engine logs it by index or name, the
// cover (if it went up) is lifted again and the player stays where they were, with the time scale
// as it was.
//
// Other scripts that hold no reference find it with a search for its type.
class sceneManager : public engine::Script {
public:
    // The overlay's animator, with a trigger "Start" that plays the covering clip and a trigger
    // "Lift" that uncovers the scene again; may be unset.
    engine::Handle<engine::Animator> sceneTransitionAnim;

    void start() override;

    void LoadScene(int index);
    void LoadSceneNoAnim(int index);
    // The scene after the active one (the active index is read when the load begins).
    void LoadNextLevel();
    // The scene after the furthest won day's scene, as the day outcome recorded it.
    void ContinueScene();
    // The build index ContinueScene loads: "maxDayIndex" (2 when nothing is saved) plus one.
    int continueSceneIndex() const;
    // The last scene of the build list.
    void LoadArenaMode();
    // The active scene again, at once.
    void ReloadScene();
    void Exit();

    // How long the covering animation has before the load, in game seconds.
    static constexpr float transitionSeconds = 1.0f;

private:
    // `index` empty: the scene after whichever is active when the wait is over.
    engine::Routine transition(std::optional<int> index);
    bool loadNow(int index); // false: refused
    void loadWithTransition(std::optional<int> index);
};

} // namespace game
