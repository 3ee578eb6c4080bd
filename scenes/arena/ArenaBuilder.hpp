#pragma once

#include "scenes/arena/ArenaRun.hpp"

namespace engine {
class Engine;
class Transform;
} // namespace engine

namespace scenes {

// The arena (the last scene of the build list): the tap-tiles run. Its parts, by object name:
//   world    "DarkTile" and "LightTile" copies (tag "Tile") under "Tiles", made by "Spawner";
//            "LevelProgression", the scrolling object the camera follows; "MainCamera"
//   HUD      "ScoreText", PauseButton, the waiting hint, the curtains beside the playing column
//   panels   "RevivePanel" (ReviveRightAnswerButton, ReviveWrongAnswerButton,
//            ReviveContinueButton), "GameOverPanel" with "FinalScoreText" (RetryButton,
//            MenuButton), "PausePanel" (ResumeButton, MenuButton)
// The revive questions are read from assets/arena/revive-questions.json as the scene is built;
// when they cannot be read the run offers no revive.
class ArenaBuilder {
public:
    explicit ArenaBuilder(engine::Engine& engine) : engine_(engine) {}

    ArenaRun build();

    // Where the first row stands: low in the view, with room below it for the hint.
    static constexpr float firstRowHeight = -3;

private:
    void buildRules();
    void buildWorld();
    void buildHud();
    void readReviveQuestions();

    engine::Engine& engine_;
    ArenaRun run_;
};

void buildArena(engine::Engine& engine);

} // namespace scenes
