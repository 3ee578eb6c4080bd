#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace engine {

// A screen label pinned over a thing in the world (a tip over its kiosk): every frame, after the
// camera has moved, its rectangle is put where the main camera shows `target` plus `offset`, and,
// when `designViewSize` is set, scaled as the camera zooms from that view, so a label keeps its
// size next to the town. The backdrop behind the text shows exactly while the text does, so a
// script that hides the text (by disabling it) hides the whole label.
class WorldLabel : public engine::Script {
public:
    engine::Handle<engine::GameObject> target;
    engine::Vector3 offset;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Image> backdrop;
    float designViewSize = 0; // the orthographic size the label is drawn for; 0: never scaled

    void lateUpdate() override;
};

} // namespace engine
