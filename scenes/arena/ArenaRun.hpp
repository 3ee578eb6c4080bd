#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class AudioSource;
class Camera;
class CameraRig;
} // namespace engine

namespace game {
class sceneManager;
class TapTilesSubmitLeaderboards;
} // namespace game

namespace game::TapTiles {
class GameManager;
class LevelProgression;
class PauseControl;
class ReviveQuestionLoader;
class SendAnalytics;
class Spawner;
} // namespace game::TapTiles

namespace scenes {

// What the arena's builder made, for tests and for the builder's own parts to wire to. The
// handles last as long as the scene.
struct ArenaRun {
    engine::Handle<game::TapTiles::GameManager> manager;
    engine::Handle<game::TapTiles::LevelProgression> progression;
    engine::Handle<game::TapTiles::Spawner> spawner;
    engine::Handle<game::TapTiles::SendAnalytics> analytics;
    engine::Handle<game::TapTilesSubmitLeaderboards> submit;
    engine::Handle<game::TapTiles::PauseControl> pause;
    engine::Handle<game::TapTiles::ReviveQuestionLoader> reviveQuestions;
    engine::Handle<game::sceneManager> scenes;
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::CameraRig> rig;
    engine::Handle<engine::AudioSource> click; // every control of the scene plays it
};

} // namespace scenes
