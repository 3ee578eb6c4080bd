/*
 * Assembles the arena scene: long-lived services, sounds, rules, camera and tiles, HUD, panels,
 * then the revive questions. The steps share one ArenaRun, in which each leaves pointers to what
 * it made for later steps to wire up, so their order matters. During play the scroll object leads
 * the camera rig, the spawner makes tiles from the two prefabs, and the game manager writes the
 * score into the HUD. A revive file that cannot be read costs the run its revive, not the scene.
 */
#include "scenes/arena/ArenaBuilder.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/InputManager.hpp"
#include "game/arena/LevelProgression.hpp"
#include "game/arena/PauseControl.hpp"
#include "game/arena/ReviveQuestionLoader.hpp"
#include "game/arena/SendAnalytics.hpp"
#include "game/arena/Spawner.hpp"
#include "game/arena/TapTilesSubmitLeaderboards.hpp"
#include "game/arena/TileInfo.hpp"
#include "game/arena/WaitingHint.hpp"
#include "game/arena/cameraSizeAdjust.hpp"
#include "game/menus/sceneManager.hpp"
#include "game/patrol/SoundManager.hpp"
#include "scenes/arena/ArenaArt.hpp"
#include "scenes/arena/ArenaPanelsBuilder.hpp"
#include "scenes/arena/ArenaSounds.hpp"
#include "scenes/arena/QuestionCard.hpp"
#include "scenes/arena/QuestionFileError.hpp"
#include "scenes/arena/QuestionFiles.hpp"
#include "scenes/common/Art.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/SceneIndices.hpp"
#include "scenes/common/SaveNotice.hpp"
#include "scenes/common/TransitionOverlay.hpp"
#include "scenes/common/Widgets.hpp"
#include "scenes/patrol/HudArt.hpp"
#include "scenes/patrol/LongLivedServices.hpp"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;
using game::TapTiles::TileInfo;

constexpr Vector2 tileSize{1.25f, 2};
constexpr Vector2 missMarkSize{0.9f, 0.9f};
constexpr float cameraDistance = 10;
constexpr float columnWidth = 1080; // canvas units: the 9:16 column of the 1080 x 1920 reference
// With the column, the two curtains span 1080 + 2 x 6000 = 13080 canvas units, which is the widest
// view they can cover.
constexpr float curtainReach = 6000;

engine::Prefab tilePrefab(const char* name, engine::Sprite picture) {
    // Name and picture are captured by value because the prefab is called long after tilePrefab
    // has returned. Each call makes a separate tile with its own mark.
    return [name, picture](engine::Engine& engine) -> GameObject& {
        GameObject& tile = engine.createObject(name);
        tile.setTag("Tile");
        auto& look = tile.addComponent<engine::SpriteRenderer>();
        look.sprite = picture;
        look.size = tileSize;
        // The collider takes the whole cell, including the margin left around the picture, so
        // adjoining tiles have no dead strip between them.
        tile.addComponent<engine::BoxCollider2D>().setSize(tileSize);
        tile.addComponent<TileInfo>();

        GameObject& mark = engine.createObject("MissMark", &tile.transform());
        auto& cross = mark.addComponent<engine::SpriteRenderer>();
        cross.sprite = arena::missMark();
        cross.size = missMarkSize;
        // Puts the mark above its own tile, whose renderer keeps the default order.
        cross.sortingOrder = 1;
        mark.setActive(false);
        return tile;
    };
}

// A rectangle of the playing column's height that reaches far beyond one side of it, so that
// whatever the window's width only the column shows the run.
void curtain(engine::Engine& engine, engine::Transform& column, const char* name, float side) {
    GameObject& cover = engine.createObject(name, &column);
    auto& rect = widgets::fill(cover);
    rect.setAnchors({side, 0}, {side, 1});
    // The pivot is the edge that touches the column. For side 0 it is 1, so the cover's right edge
    // sits on the column's left edge and the rest reaches left; for side 1 it is 0 and the cover
    // reaches right.
    rect.setPivot({1 - side, 0.5f});
    // The anchors already stretch over the column's full height, so a height delta of 0 adds
    // nothing to it.
    rect.setSizeDelta({curtainReach, 0});
    rect.setAnchoredPosition({0, 0});
    cover.addComponent<engine::Image>().setColor(arena::column);
}

} // namespace

ArenaRun ArenaBuilder::build() {
    // Clears the pointers of an earlier build, so that a step cannot wire new objects to old ones.
    run_ = {};
    // Lives until build() returns, so the objects made by the steps below fall within one batch.
    engine::Engine::CreationBatch batch(engine_);
    buildLongLivedServices(engine_);
    auto& scenes = engine_.createObject("SceneFlow").addComponent<game::sceneManager>();
    scenes.sceneTransitionAnim = &buildTransitionOverlay(engine_);
    buildSaveNotice(engine_);
    run_.scenes = &scenes;
    GameObject& sounds = arena::buildArenaSounds(engine_).gameObject();
    // Needed before the HUD, which dereferences run_.click for its pause button.
    run_.click = &arena::controlSound(sounds);

    // The rules come after the scene flow, which the pause control keeps a pointer to, and before
    // the HUD, which uses the manager and the pause control. The questions come last, once the
    // panels have been built with the same run_.
    buildRules();
    buildWorld();
    buildHud();
    ArenaPanelsBuilder(engine_, run_).build();
    readReviveQuestions();
    return run_;
}

void ArenaBuilder::buildRules() {
    GameObject& rules = engine_.createObject("ArenaRules");
    run_.manager = &rules.addComponent<game::TapTiles::GameManager>();
    run_.analytics = &rules.addComponent<game::TapTiles::SendAnalytics>();
    run_.submit = &rules.addComponent<game::TapTilesSubmitLeaderboards>();
    auto& pause = rules.addComponent<game::TapTiles::PauseControl>();
    pause.scenes = run_.scenes;
    pause.menuIndex = SceneIndices::menu;
    run_.pause = &pause;
    // At the final game over: the revive's report, then the event score.
    run_.manager->OnGameOver.add(run_.analytics, &game::TapTiles::SendAnalytics::SendAnalyticsReviveSuccess);
    run_.manager->OnGameOver.add(run_.submit, &game::TapTilesSubmitLeaderboards::submitScore);
}

void ArenaBuilder::buildWorld() {
    GameObject& eye = engine_.createObject("MainCamera");
    eye.setTag(engine::Camera::mainCameraTag);
    eye.transform().setPosition({0, 0, -cameraDistance});
    auto& camera = eye.addComponent<engine::Camera>();
    camera.projection = engine::Camera::Projection::Orthographic;
    camera.backgroundColor = arena::background;
    run_.camera = &camera;

    // The run starts at the first tile tap.
    GameObject& scroll = engine_.createObject("LevelProgression");
    auto& progression = scroll.addComponent<game::TapTiles::LevelProgression>();
    // The component's target is its own object, and the rig below follows that same object, so
    // moving it moves the view.
    progression.cameraTarget = &scroll;
    progression.Speed = 3;
    progression.SpeedIncreaseFactor = 1.5f;
    progression.setEnabled(false);
    run_.progression = &progression;

    GameObject& rigObject = engine_.createObject("CameraRig");
    auto& rig = rigObject.addComponent<engine::CameraRig>();
    rig.follow = &scroll;
    // The same distance as the camera's starting position: 10 units in front of the tiles' plane
    // at z = 0.
    rig.followOffset = {0, 0, -cameraDistance};
    rig.damping = 0; // rigid: the rows move exactly with the scroll
    rig.camera = &camera;
    run_.rig = &rig;
    rigObject.addComponent<game::TapTiles::cameraSizeAdjust>().virtualCamera = &rig;
    // Sizes the camera for the current screen at build time with the adjuster's own formula, so
    // the size does not wait for that component to run.
    camera.orthographicSize = game::TapTiles::cameraSizeAdjust::orthographicSizeFor(
        static_cast<float>(engine_.screen().width), static_cast<float>(engine_.screen().height), 5);

    GameObject& tiles = engine_.createObject("Tiles");
    GameObject& spawnerObject = engine_.createObject("Spawner");
    spawnerObject.transform().setPosition({0, firstRowHeight, 0});
    auto& spawner = spawnerObject.addComponent<game::TapTiles::Spawner>();
    spawner.tileHolder = &tiles;
    spawner.whiteTile = tilePrefab("LightTile", arena::lightTile());
    spawner.blackTile = tilePrefab("DarkTile", arena::darkTile());
    run_.spawner = &spawner;

    engine_.createObject("ArenaInput").addComponent<game::TapTiles::InputManager>().cam = &camera;
}

void ArenaBuilder::buildHud() {
    GameObject& canvas = widgets::makeCanvas(engine_, "Hud");
    // The playing column: the whole height, the reference's width, in the middle.
    GameObject& column = engine_.createObject("Column", &canvas.transform());
    auto& rect = widgets::fill(column);
    // Both anchors share x = 0.5, so the width comes from the size delta alone, 1080, while y
    // stretches from the bottom to the top of the canvas.
    rect.setAnchors({0.5f, 0}, {0.5f, 1});
    rect.setSizeDelta({columnWidth, 0});
    curtain(engine_, column.transform(), "LeftCurtain", 0);
    curtain(engine_, column.transform(), "RightCurtain", 1);

    GameObject& pill =
        widgets::makeImage(engine_, column.transform(), "ScorePill",
                           art::roundedBox("arena-score", {300, 150}, 75, arena::hudPill), {300, 150});
    widgets::place(pill, {0.5f, 1}, {0.5f, 1}, {0, -48}, {300, 150});
    // The pill lies over the playing column; with raycasts off, it is not what a tap there hits.
    pill.getComponent<engine::Image>()->setRaycastTarget(false);
    engine::Text& score = widgets::makeLabel(engine_, pill.transform(), "ScoreText", "0", 96, palette::onBlue,
                                             {300, 150}, engine::Alignment::MiddleCenter, true);
    widgets::fill(score.gameObject());
    run_.manager->scoreText = &score;

    constexpr Vector2 pauseSize{150, 150};
    engine::Button& pause = widgets::makeButton(engine_, column.transform(), "PauseButton", "",
                                                widgets::secondaryButton(), pauseSize);
    widgets::place(pause.gameObject(), {1, 1}, {1, 1}, {-40, -48}, pauseSize);
    GameObject& icon =
        widgets::makeImage(engine_, pause.transform(), "PauseIcon", patrol::hudArt::pauseIcon(), {84, 84});
    widgets::place(icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {84, 84});
    // The icon covers the middle of the button, so it must let the press through to the button
    // itself.
    icon.getComponent<engine::Image>()->setRaycastTarget(false);
    arena::clicks(pause, *run_.click);
    pause.onClick.add(run_.pause, &game::TapTiles::PauseControl::Pause);

    constexpr Vector2 hintSize{760, 120};
    GameObject& hint =
        widgets::makeImage(engine_, column.transform(), "WaitingHint",
                           art::roundedBox("arena-hint", hintSize, 60, arena::hudPill), hintSize);
    widgets::place(hint, {0.5f, 0}, {0.5f, 0}, {0, 40}, hintSize);
    // The hint lies over the lowest rows, the very tiles it asks the player to tap, so it must not
    // catch the touch.
    hint.getComponent<engine::Image>()->setRaycastTarget(false);
    engine::Text& hintText =
        widgets::makeLabel(engine_, hint.transform(), "HintText", "Tap the dark tiles!", 50, palette::onBlue,
                           hintSize, engine::Alignment::MiddleCenter, true);
    widgets::fill(hintText.gameObject());
    // The component sits on the canvas rather than on the hint, so switching the hint object off
    // does not switch off the component with it.
    canvas.addComponent<game::TapTiles::WaitingHint>().hint = &hint;
}

void ArenaBuilder::readReviveQuestions() {
    // Without a question loader in the run there is nowhere to put the questions, and the file is
    // not read.
    if (!run_.reviveQuestions)
        return;
    try {
        // If reading throws, the assignment never happens and the loader's list stays as it was.
        run_.reviveQuestions->reviveQuestions =
            QuestionFiles::readRevive(QuestionFiles::reviveFile(engine_.assetPath()));
    } catch (const QuestionFileError& e) {
        engine_.log().error("No revive question in this run: {}", e.what());
        // Withdraws the revive for this run, so the game is not left offering one that has no
        // question to ask.
        run_.manager->reviveAvailable = false;
    }
}

void buildArena(engine::Engine& engine) {
    // The builder and the ArenaRun it returns are dropped here; the objects remain with the engine
    // that created them.
    ArenaBuilder(engine).build();
}

} // namespace scenes
