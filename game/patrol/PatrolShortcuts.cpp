#include "game/patrol/PatrolShortcuts.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/Keys.hpp"
#include "engine/ui/Button.hpp"

namespace game {

namespace {

void pressOn(bool pressed, const engine::Handle<engine::Button>& button) {
    if (button && pressed)
        button->click();
}

} // namespace

void PatrolShortcuts::update() {
    const engine::Input& input = engine::Input::of(engine());
    // Enter and South are also the UI's press of its selected control, which on the intro can
    // only be the start itself: pressed twice, the second finds it gone with its panel.
    const bool confirm = input.keyDown(engine::keys::enter) || input.gamepadButtonDown(startPad);
    pressOn(input.keyDown(startKey) || confirm, startButton);
    pressOn(input.keyDown(checkpointKey) || input.gamepadButtonDown(checkpointPad), checkpointButton);
    pressOn(input.keyDown(sanitizerKey) || input.gamepadButtonDown(sanitizerPad), sanitizerButton);
}

} // namespace game
