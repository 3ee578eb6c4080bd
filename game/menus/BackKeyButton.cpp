/*
 * Polls the back key every update and turns a press into a click on its own object's button, if
 * there is one.
 */
#include "game/menus/BackKeyButton.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"

namespace game {

void BackKeyButton::update() {
    if (!engine::Input::of(engine()).backDown())
        return;
    if (auto* button = gameObject().getComponent<engine::Button>())
        button->click();
}

} // namespace game
