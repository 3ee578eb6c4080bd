#pragma once

namespace engine {
class Animator;
class Engine;
class GameObject;
class Transform;
} // namespace engine

namespace game {
class ActivateObjects;
class MenuAnimationsManager;
class MenuManager;
class sceneManager;
} // namespace game

// The parts of the menu scene, built by MenuBuilder in this order and wired to its managers.
namespace scenes::menu {

// What the panels' controls are bound to.
struct MenuWiring {
    engine::Engine& engine;
    engine::Transform& canvas;
    game::sceneManager& scenes;
    game::MenuAnimationsManager& animations;
    game::MenuManager& links;
    game::ActivateObjects& levelSelectSwitch; // activate: level select shown, main panel hidden
};

// Where the panels sit: centred below the header, which takes the top of the screen.
inline constexpr float panelsTop = 480;

void buildHeader(engine::Engine& engine, engine::Transform& canvas);
// Play, Continue, Choose a day, How to play, Settings and Quit. Returns its animator.
engine::Animator& buildMainPanel(const MenuWiring& wiring);
// The sound switch, the links out of the game and the way back. Built inactive.
engine::Animator& buildSettingsPanel(const MenuWiring& wiring);
// The twelve day buttons with their locks, and the way back. Built inactive.
engine::GameObject& buildLevelSelectPanel(const MenuWiring& wiring);
// The police car that drives along the road between the main panel and the settings. Built inactive.
engine::Animator& buildSlidingPicture(const MenuWiring& wiring);

} // namespace scenes::menu
