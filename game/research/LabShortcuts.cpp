/*
 * Polls the keys once a frame and turns each into a click on a button that is usable at that
 * moment, or into a scroll of the cards. Hints and number keys both find their button through
 * answerAt, so the number shown and the key that works agree.
 */
#include "game/research/LabShortcuts.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/Keys.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace game {

namespace {

constexpr int answerKeys = 4;

// Checks the whole hierarchy, so a button inside a closed panel counts as hidden.
bool usable(const engine::Button* button) {
    return button && button->gameObject().activeInHierarchy() && button->isInteractable();
}

} // namespace

engine::Button* LabShortcuts::answerAt(int place) const {
    if (!answers || !answers->activeInHierarchy())
        return nullptr;
    // Counts usable buttons only: if the first child is hidden, place 0 is the second child. The
    // usable check comes first in the condition so that a hidden button does not advance the
    // count.
    int shown = 0;
    for (engine::Transform* child : answers->transform().children())
        if (auto* button = child->gameObject().getComponent<engine::Button>();
            usable(button) && shown++ == place)
            return button;
    return nullptr;
}

void LabShortcuts::update() {
    const engine::Input& input = engine::Input::of(engine());
    showKeyHints();
    answerByNumber();
    if ((input.keyDown(engine::keys::enter) || input.keyDown(engine::keys::keypadEnter)) &&
        usable(startButton.get()))
        startButton->click();
    if (input.backDown())
        closeTopPanel();
    if (cards && cards->gameObject().activeInHierarchy()) {
        if (input.keyDown(engine::keys::down))
            cards->scrollBy(arrowScroll);
        if (input.keyDown(engine::keys::up))
            cards->scrollBy(-arrowScroll);
    }
}

// Each shown answer carries the number of its key, which follows it wherever the shuffle put it.
void LabShortcuts::showKeyHints() {
    for (int place = 0; place < answerKeys; ++place)
        if (engine::Button* button = answerAt(place))
            if (engine::Transform* hint = button->transform().find(keyHintName))
                if (auto* text = hint->gameObject().getComponent<engine::Text>())
                    text->setText(std::to_string(place + 1));
}

void LabShortcuts::answerByNumber() {
    const engine::Input& input = engine::Input::of(engine());
    for (int place = 0; place < answerKeys; ++place) {
        const std::string digit = std::to_string(place + 1);
        if (input.keyDown(digit) || input.keyDown("Keypad " + digit)) {
            if (engine::Button* button = answerAt(place))
                button->click();
            // One number key a frame, so two pressed together cannot give two answers.
            return;
        }
    }
}

void LabShortcuts::closeTopPanel() {
    for (const auto& button : closeButtons)
        if (usable(button.get())) {
            button->click();
            // One panel per press; the order of closeButtons decides which.
            return;
        }
}

} // namespace game
