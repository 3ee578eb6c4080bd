#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace game::TapTiles {

// The scroll: while enabled and the run is not over, it moves its own object (the one the
// camera follows) up at `Speed` units a second, the speed growing by `SpeedIncreaseFactor`
// every minute. Each frame works from that frame's game step alone, so the scroll keeps pace
// with whatever rate the display is drawn at, and does nothing else: no search, no allocation.
//
// Disabled, it waits: every tile tap enables it, and a revive disables it until the next one.
class LevelProgression : public engine::Script {
public:
    static engine::Handle<LevelProgression> instance;

    engine::Handle<engine::GameObject> cameraTarget; // what the camera looks at (scene set-up)
    float Speed = 3;                                 // 0.5 to 10 units a second
    float SpeedIncreaseFactor = 1.5f;                // 0.5 to 5: speed added per minute
    bool GameOver = false;
    engine::Handle<engine::GameObject> latestTap; // the light tile that ended the run

    void awake() override;
    void update() override;
    void onDestroy() override;

    // Scrolling now: enabled and the run not over.
    bool scrolling() const { return isActiveAndEnabled() && !GameOver; }

private:
    // Speed and height are summed in double precision and handed to the float field and
    // transform, so a long run at a high frame rate does not drift from the sum of its steps.
    double speed_ = 0;
    double height_ = 0;
};

} // namespace game::TapTiles
