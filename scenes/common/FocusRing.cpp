/*
 * Builds a hollow frame from four thin bars under one object that carries the FocusFrame. The bars
 * are anchored to that object's edges, so they follow when it is resized and need no code of their
 * own.
 */
#include "scenes/common/FocusRing.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/FocusFrame.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/Widgets.hpp"

namespace scenes {

namespace {

constexpr float thickness = 8;

// One side of the ring: a bar along an edge of the frame, `thickness` across.
void edge(engine::Engine& engine, engine::Transform& frame, const char* name, engine::Vector2 anchorMin,
          engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 size) {
    engine::GameObject& bar = engine.createObject(name, &frame);
    auto& image = bar.addComponent<engine::Image>();
    image.setColor(palette::ink);
    // The bars lie around a control, so they must not catch taps meant for what is under them.
    image.setRaycastTarget(false);
    auto& rect = engine::RectTransform::of(bar);
    rect.setAnchors(anchorMin, anchorMax);
    rect.setPivot(pivot);
    // The size is added to the span of the anchors: 0 along the edge means its full length, and
    // `thickness` is the width across it.
    rect.setSizeDelta(size);
    rect.setAnchoredPosition({0, 0});
}

} // namespace

void buildFocusRing(engine::Engine& engine) {
    engine::GameObject& canvas = widgets::makeCanvas(engine, "FocusRingCanvas", 90);
    engine::GameObject& ring = engine.createObject("FocusRing", &canvas.transform());
    ring.addComponent<engine::FocusFrame>().margin = 14;
    engine::Transform& frame = ring.transform();
    // Each pivot sits on the bar's own outer edge, so the bars grow inwards and the ring stays
    // within the frame.
    edge(engine, frame, "Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, thickness});
    edge(engine, frame, "Bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, thickness});
    edge(engine, frame, "Left", {0, 0}, {0, 1}, {0, 0.5f}, {thickness, 0});
    edge(engine, frame, "Right", {1, 0}, {1, 1}, {1, 0.5f}, {thickness, 0});
}

} // namespace scenes
