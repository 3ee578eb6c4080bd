#pragma once

#include <string>

namespace engine {
class Animator;
class Button;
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
    // The grid of the main panel's smaller doors (How to play, the lab, the arena, the garage, ...),
    // filled by addFeatureTile; set by buildMainPanel.
    engine::Transform* featureGrid = nullptr;
};

// Where the panels sit: centred below the header, which takes the top of the screen.
inline constexpr float panelsTop = 480;

void buildHeader(engine::Engine& engine, engine::Transform& canvas);
// Play, Continue, Choose a day, the grid of feature tiles (How to play first), Settings and Quit.
// Returns its animator; sets wiring.featureGrid.
engine::Animator& buildMainPanel(MenuWiring& wiring);
// One door of the feature grid: a tile with `label`, in order of adding, three to a row.
engine::Button& addFeatureTile(const MenuWiring& wiring, const std::string& name, const std::string& label);
// The sound switch, the links out of the game and the way back. Built inactive.
engine::Animator& buildSettingsPanel(const MenuWiring& wiring);
// The twelve day buttons with their locks, and the way back. Built inactive.
engine::GameObject& buildLevelSelectPanel(const MenuWiring& wiring);
// The police car that drives along the road between the main panel and the settings. Built inactive.
engine::Animator& buildSlidingPicture(const MenuWiring& wiring);

} // namespace scenes::menu
