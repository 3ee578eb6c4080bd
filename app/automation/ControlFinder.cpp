#include "app/automation/ControlFinder.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/MessageText.hpp"

#include <fmt/core.h>
#include <optional>

namespace app {

namespace {

// Shown with the button: the label's object and everything between it and the button are active,
// so a hidden caption (the other face of a two-state button) does not answer to its text. The
// button's own activity is left to the caller, which reports an inactive button as such.
bool shownWithin(const engine::GameObject& part, const engine::GameObject& root) {
    for (const engine::Transform* t = &part.transform(); t; t = t->parent()) {
        if (&t->gameObject() == &root)
            return true;
        if (!t->gameObject().activeSelf())
            return false;
    }
    return false;
}

bool labelled(const engine::Button& button, std::string_view label) {
    for (engine::Text* text : button.gameObject().getComponentsInChildren<engine::Text>(true))
        if (text->enabled() && shownWithin(text->gameObject(), button.gameObject()) &&
            text->plainText() == label)
            return true;
    return false;
}

// Why a player could not use the control now; nothing when they could.
std::optional<std::string> unusable(const engine::Selectable& control) {
    if (!control.gameObject().activeInHierarchy())
        return "is inactive";
    if (!control.enabled())
        return "is disabled";
    if (!control.isInteractable())
        return "is not interactable";
    return std::nullopt;
}

} // namespace

engine::Button& ControlFinder::button(std::string_view nameOrLabel) const {
    const std::vector<engine::Button*> buttons = engine_.findObjectsOfType<engine::Button>(true);
    std::vector<engine::Selectable*> candidates;
    for (engine::Button* button : buttons)
        if (button->gameObject().name() == nameOrLabel)
            candidates.push_back(button);
    for (engine::Button* button : buttons)
        if (button->gameObject().name() != nameOrLabel && labelled(*button, nameOrLabel))
            candidates.push_back(button);
    return static_cast<engine::Button&>(firstUsable(candidates, "button", nameOrLabel, "named or labelled"));
}

engine::Selectable& ControlFinder::firstUsable(const std::vector<engine::Selectable*>& candidates,
                                               std::string_view kind, std::string_view name,
                                               std::string_view how) {
    for (engine::Selectable* control : candidates)
        if (!unusable(*control))
            return *control;
    if (candidates.empty())
        throw ScriptError(fmt::format("no {} {} '{}' in the scene", kind, how, game::shownInMessage(name)));
    const engine::Selectable& first = *candidates.front();
    const std::string& objectName = first.gameObject().name();
    const std::string called =
        objectName == name ? fmt::format("'{}'", game::shownInMessage(name))
                           : fmt::format("'{}' (labelled '{}')", objectName, game::shownInMessage(name));
    throw ScriptError(fmt::format("the {} {} {}", kind, called, *unusable(first)));
}

} // namespace app
