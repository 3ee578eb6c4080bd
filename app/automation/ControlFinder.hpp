#pragma once

#include "app/automation/ScriptError.hpp"
#include "engine/core/Engine.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Selectable;
} // namespace engine

namespace app {

// Finds the control a script command names, among the controls a player could use right now.
//
// A control is found by its object's name (a button also by its label: the text of a Text on it
// or below it, without markup). Of several that answer to the name, the first usable one in
// creation order wins: active, enabled and interactable. When none is usable the search fails
// with a ScriptError that says why ("no slider named 'Volume' in the scene", "the button
// 'StartButton' is inactive"), because a script that quietly skipped a step would go on to test
// something other than what its author meant.
class ControlFinder {
public:
    explicit ControlFinder(engine::Engine& engine) : engine_(engine) {}

    // By object name first, then by label.
    engine::Button& button(std::string_view nameOrLabel) const;

    // `kind` names the control in messages ("slider").
    template <class T>
    T& control(std::string_view name, std::string_view kind) const {
        std::vector<engine::Selectable*> named;
        for (T* control : engine_.findObjectsOfType<T>(true))
            if (control->gameObject().name() == name)
                named.push_back(control);
        return static_cast<T&>(firstUsable(named, kind, name, "named"));
    }

private:
    static engine::Selectable& firstUsable(const std::vector<engine::Selectable*>& candidates,
                                           std::string_view kind, std::string_view name,
                                           std::string_view how);

    engine::Engine& engine_;
};

} // namespace app
