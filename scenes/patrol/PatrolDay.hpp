#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

#include <vector>

namespace engine {
class Button;
class Camera;
class PathMover;
} // namespace engine

namespace game {
class CameraFraming;
class CheckpointGenerator;
class CheckpointPlacerToggle;
class DayManager;
class DayTimeControl;
class GameManager;
class HealthBar;
class LevelProgressEvents;
class PlayerCollide;
class PlayerMovementManager;
class PowerUpHandler;
class Road;
class RoadGraphics;
class ScoreManager;
class Timer;
} // namespace game

namespace scenes {

// What a patrol day's builder made, for whoever drives the day from outside its scripts (tests,
// the autopilot, the automation). Everything here lives as long as the scene; the handles turn
// false as their objects go (a caught violator, the whole day on the next scene load).
struct PatrolDay {
    // The rules.
    engine::Handle<game::GameManager> referee;
    engine::Handle<game::DayManager> days;
    engine::Handle<game::ScoreManager> score;
    engine::Handle<game::LevelProgressEvents> trace;
    engine::Handle<game::Timer> timer;
    engine::Handle<game::HealthBar> health;
    engine::Handle<game::PowerUpHandler> sanitizer;
    engine::Handle<game::DayTimeControl> clock;

    // The world.
    engine::Handle<game::RoadGraphics> roads;
    std::vector<engine::Handle<game::Road>> tiles; // by LevelFile::index; empty off the roads
    engine::Handle<engine::GameObject> car;
    engine::Handle<game::PlayerCollide> carContact;
    engine::Handle<game::PlayerMovementManager> driver;
    engine::Handle<engine::PathMover> carMover;
    engine::Handle<engine::GameObject> carTarget;              // what the car's mover heads for
    std::vector<engine::Handle<engine::GameObject>> violators; // roots tagged "ToCatch", in map order
    engine::Handle<engine::GameObject> wanderer;               // none on a day without a route
    engine::Handle<engine::GameObject> escapeMarker;           // shown on the dead end a violator used
    engine::Handle<engine::Camera> camera;
    engine::Handle<game::CameraFraming> framing; // the car's view, or the whole town's while placing barriers

    // The checkpoints.
    engine::Handle<game::CheckpointGenerator> placer;
    engine::Handle<game::CheckpointPlacerToggle> placerToggle;

    // The screen.
    engine::Handle<engine::Button> startButton, pauseButton, checkpointButton, sanitizerButton;
    engine::Handle<engine::GameObject> startPanel, completedPanel, gameOverPanel, pausePanel;
};

} // namespace scenes
