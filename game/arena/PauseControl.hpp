#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace game {
class sceneManager;
}

namespace game::TapTiles {

// The run's pause: the pause control or the back key stops time (time scale 0) and shows the
// pause panel while the run is on; losing focus or being sent to the background does the same
// while the rows are scrolling. The back key again, or the resume control, lets time run. The
// way to the menu puts time back first, so the covering animation and the load can play.
class PauseControl : public engine::Script {
public:
    engine::Handle<engine::GameObject> pausePanel;
    engine::Handle<game::sceneManager> scenes;
    int menuIndex = 1; // build index of the menu

    void update() override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;

    void Pause();
    void Resume();
    void LeaveToMenu();

    bool paused() const { return paused_; }

private:
    static bool runOn();
    static bool scrolling();

    bool paused_ = false;
};

} // namespace game::TapTiles
