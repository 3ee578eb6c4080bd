#pragma once

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/patrol/PatrolFixture.hpp"
#include "scenes/menu/MenuBuilder.hpp"
#include "scenes/menu/StartScreenBuilder.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>

namespace menutest {

// The game's build list with the start screen and the menu as built for the game, and plain
// stand-ins for the tutorial (2), the twelve days (3 to 14), the research lab (15) and the arena
// (16). Controls are pressed the way a player presses them: a tap on the screen over them.
class MenuSceneFixture : public patroltest::PatrolFixture {
protected:
    MenuSceneFixture() {
        engine.sceneList().add("Start", [](engine::Engine& e) { scenes::buildStartScreen(e); });
        engine.sceneList().add("Menu", [](engine::Engine& e) { scenes::buildMenu(e); });
        engine.sceneList().add("Tutorial", stand_in("Tutorial"));
        for (int day = 1; day <= 12; ++day)
            engine.sceneList().add(fmt::format("Day{}", day), stand_in(fmt::format("Day{}", day)));
        engine.sceneList().add("ResearchLab", stand_in("ResearchLab"));
        engine.sceneList().add("Arena", stand_in("Arena"));
    }

    static engine::SceneList::Builder stand_in(std::string name) {
        return [name](engine::Engine& e) { e.createObject(name); };
    }

    // Opens the menu and waits until its overlay has faded and the main panel has grown in.
    void openMenu() {
        engine.loadScene(1);
        seconds(0.8f);
    }

    engine::GameObject& object(const std::string& name) {
        engine::GameObject* found = engine.find(name);
        if (!found)
            throw std::runtime_error("no active object named " + name);
        return *found;
    }

    // A tap in the middle of the named control; false when something else would take it.
    bool tap(const std::string& name) {
        engine::GameObject& target = object(name);
        const engine::Vector2 centre = engine::RectTransform::of(target).screenRect().center();
        engine::Selectable* control = engine::UiSystem::of(engine).controlAt(centre);
        engine::Input::of(engine).queue().tap(1, centre);
        frames(1);
        return control && &control->gameObject() == &target;
    }

    bool shown(const std::string& name) const { return engine.find(name) != nullptr; }
};

} // namespace menutest
