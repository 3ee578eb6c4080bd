#pragma once

#include "engine/core/Component.hpp"

namespace engine {

// Shows where the keyboard and gamepad selection is (UiSystem::selected): after each frame's
// updates, its object's rectangle is laid over the selected control, `margin` canvas units larger
// on every side, and its children (the frame's look) show only while a control is selected. Put it
// on an object directly under a root canvas that is drawn over the scene's controls.
class FocusFrame : public Script {
public:
    float margin = 12;

    void lateUpdate() override;
};

} // namespace engine
