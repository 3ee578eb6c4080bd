#pragma once

#include "engine/core/Engine.hpp"
#include "engine/core/Prefab.hpp"
#include "scenes/level/LevelFile.hpp"
#include "scenes/patrol/PatrolDay.hpp"

namespace game {
class sceneManager;
}

namespace scenes {

// The day's panels over its screen: the start panel that the day opens frozen behind, the
// day-complete panel with its score count-up, XP bar and rewards, the loss panel with its
// reason, and the pause panel. Their buttons, by object name: StartButton; NextDayButton,
// RetryButton and MenuButton on the day-complete panel; RetryButton and MenuButton on the loss
// panel; ResumeButton and MenuButton on the pause panel. Only one panel shows at a time, so the
// shared names never meet.
class PatrolPanelsBuilder {
public:
    // `hasNextDay`: the build list holds a scene after this day's, for NextDayButton to load.
    PatrolPanelsBuilder(engine::Engine& engine, const LevelFile& level, PatrolDay& day,
                        game::sceneManager& scenes, bool hasNextDay);

    void build();

private:
    void buildStartPanel(engine::Transform& canvas);
    void buildCompletedPanel(engine::Transform& canvas);
    void buildGameOverPanel(engine::Transform& canvas);
    void buildPausePanel(engine::Transform& canvas);
    engine::Prefab rewardItem() const;

    engine::Engine& engine_;
    const LevelFile& level_;
    PatrolDay& day_;
    game::sceneManager& scenes_;
    bool hasNextDay_;
};

} // namespace scenes
