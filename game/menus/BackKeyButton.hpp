#pragma once

#include "engine/core/Component.hpp"

namespace game {

// The back key for a panel's way back: presses the button on its object when the back key
// (Escape, the phone's back button, a gamepad's East button) goes down while the button can be
// pressed, so a panel closes from the keyboard or a pad as a tap on its Back would close it.
class BackKeyButton : public engine::Script {
public:
    void update() override;
};

} // namespace game
