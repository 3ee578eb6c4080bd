#pragma once

#include "engine/core/Component.hpp"

namespace game {

// Keeps the whole reference rectangle of its object's Canvas on screen, whatever the window's
// shape: it matches the canvas to the screen's width on screens narrower than the reference and
// to its height on wider ones. Layouts made for a 1080 x 1920 portrait screen then stay whole in
// a wide window and on tall phones, with the extra room at the sides or at the top and bottom.
class CanvasFitter : public engine::Script {
public:
    void awake() override { fit(); }
    void update() override { fit(); }

private:
    void fit();
};

} // namespace game
