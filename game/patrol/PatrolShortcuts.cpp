#include "game/patrol/PatrolShortcuts.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"

namespace game {

namespace {

void pressOn(const engine::Input& input, const char* key, const engine::Handle<engine::Button>& button) {
    if (button && input.keyDown(key))
        button->click();
}

} // namespace

void PatrolShortcuts::update() {
    const engine::Input& input = engine::Input::of(engine());
    pressOn(input, startKey, startButton);
    pressOn(input, checkpointKey, checkpointButton);
    pressOn(input, sanitizerKey, sanitizerButton);
}

} // namespace game
