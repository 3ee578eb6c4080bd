#include "scenes/patrol/PatrolDayBuilder.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "game/menus/ScreenOrientation.hpp"
#include "game/menus/sceneManager.hpp"
#include "game/patrol/CubeTextManager.hpp"
#include "game/patrol/DayManager.hpp"
#include "game/patrol/GameManager.hpp"
#include "game/patrol/LevelProgressEvents.hpp"
#include "game/patrol/PauseInputHandler.hpp"
#include "game/patrol/ScoreManager.hpp"
#include "game/services/ShowAds.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/level/LevelLoader.hpp"
#include "scenes/common/SceneIndices.hpp"
#include "scenes/common/FocusRing.hpp"
#include "scenes/common/SaveNotice.hpp"
#include "scenes/common/TransitionOverlay.hpp"
#include "scenes/patrol/DaySounds.hpp"
#include "game/patrol/DayTimeControl.hpp"
#include "scenes/patrol/LongLivedServices.hpp"
#include "scenes/patrol/PatrolHudBuilder.hpp"
#include "scenes/patrol/PatrolPanelsBuilder.hpp"
#include "game/patrol/PatrolShortcuts.hpp"
#include "scenes/patrol/PatrolWorldBuilder.hpp"
#include "scenes/patrol/ReportZoneBuilder.hpp"

namespace scenes {

PatrolDayBuilder::PatrolDayBuilder(engine::Engine& engine, const LevelFile& level, int buildIndex)
    : engine_(engine), level_(level), buildIndex_(buildIndex) {}

PatrolDay PatrolDayBuilder::build() {
    LevelLoader::validate(level_);
    day_ = {};
    // Every script wakes with its fields as set here, when the batch closes (or, inside a scene
    // load, when the load's batch does).
    engine::Engine::CreationBatch batch(engine_);

    buildLongLivedServices(engine_);
    buildRules();

    PatrolWorldBuilder world(engine_, level_, day_);
    world.buildRoads();
    world.buildCar();
    world.buildViolators();
    world.buildWanderer();
    world.buildCamera();
    world.buildWalls();
    world.buildExitSigns();
    buildReportZone(engine_, level_);
    day_.trace->player = day_.car;

    PatrolHudBuilder(engine_, level_, day_).build();
    engine::GameObject& flow = engine_.createObject("SceneFlow");
    flow.addComponent<game::ScreenOrientation>().SetOrientationToVertical = true; // laid out upright
    auto& scenes = flow.addComponent<game::sceneManager>();
    scenes.sceneTransitionAnim = &buildTransitionOverlay(engine_);
    buildSaveNotice(engine_);
    PatrolPanelsBuilder(engine_, level_, day_, scenes, offersNextDay()).build();
    buildFocusRing(engine_);
    buildInput();

    // "Calculate Directions" needs the tiles' colliders, which count once their creation calls
    // have run: run those now, then the authoring step, before the day's first frame.
    engine_.flushCreations();
    world.workOutRoadSides();
    return day_;
}

bool PatrolDayBuilder::offersNextDay() const {
    return buildIndex_ + 1 < engine_.sceneList().count() && level_.day < SceneIndices::dayCount;
}

void PatrolDayBuilder::buildRules() {
    engine::GameObject& referee = engine_.createObject("Referee");
    auto& days = referee.addComponent<game::DayManager>();
    days.currentDay = level_.day;
    // A day at its own place in the build list belongs to the campaign; a player's own day is
    // added after the list.
    days.campaignDay = level_.day <= SceneIndices::dayCount && buildIndex_ == SceneIndices::ofDay(level_.day);
    auto& manager = referee.addComponent<game::GameManager>();
    auto& score = referee.addComponent<game::ScoreManager>();
    auto& trace = referee.addComponent<game::LevelProgressEvents>();
    referee.addComponent<game::CubeTextManager>().TipsToShow = level_.tips;
    // Every day is an advert occasion, paced by the long-lived advert service.
    referee.addComponent<game::ShowAds>();
    auto& clock = referee.addComponent<game::DayTimeControl>();
    clock.referee = &manager;
    buildDaySounds(engine_);

    day_.referee = &manager;
    day_.days = &days;
    day_.score = &score;
    day_.trace = &trace;
    day_.clock = &clock;
}

void PatrolDayBuilder::buildInput() {
    engine::GameObject& input = engine_.createObject("PatrolInput");
    auto& pause = input.addComponent<game::PauseInputHandler>();
    pause.pausePanel = day_.pausePanel;
    pause.toInvokeOnPaused = day_.pauseButton;
    pause.clock = day_.clock;
    pause.referee = day_.referee;
    pause.startPanel = day_.startPanel;
    auto& keys = input.addComponent<game::PatrolShortcuts>();
    keys.startButton = day_.startButton;
    keys.checkpointButton = day_.checkpointButton;
    keys.sanitizerButton = day_.sanitizerButton;
}

PatrolDay buildPatrolDay(engine::Engine& engine, const LevelFile& level, int buildIndex) {
    return PatrolDayBuilder(engine, level, buildIndex).build();
}

int loadPatrolDayFile(engine::Engine& engine, const std::filesystem::path& file) {
    LevelFile level = LevelLoader::loadFile(file);
    const int index = engine.sceneList().count();
    playLevel(engine, std::move(level));
    return index;
}

} // namespace scenes
