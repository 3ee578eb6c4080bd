#pragma once

#include "engine/core/EngineFixture.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace enginetest {

// An engine with a 1080 x 1920 screen (one pixel a canvas unit), one canvas, and helpers to
// place rectangles and to press the screen.
class UiFixture : public EngineFixture {
protected:
    UiFixture() {
        engine.screen().width = 1080;
        engine.screen().height = 1920;
        canvasObject.addComponent<engine::Canvas>();
    }

    // An object under `parent` (the canvas by default) whose rectangle is `size` centred on
    // `centre`, in canvas units from the parent's bottom-left corner.
    engine::GameObject& box(const std::string& name, engine::Vector2 centre, engine::Vector2 size,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject& object =
            engine.createObject(name, &(parent ? parent : &canvasObject)->transform());
        auto& rect = engine::RectTransform::of(object);
        rect.setAnchors({0, 0}, {0, 0});
        rect.setSizeDelta(size);
        rect.setAnchoredPosition(centre);
        return object;
    }
    template <class T>
    T& control(const std::string& name, engine::Vector2 centre, engine::Vector2 size,
               engine::GameObject* parent = nullptr) {
        return box(name, centre, size, parent).addComponent<T>();
    }

    // Canvas point to screen point (the canvas is 1:1 with y flipped).
    static engine::Vector2 screen(engine::Vector2 canvasPoint) {
        return {canvasPoint.x, 1920 - canvasPoint.y};
    }
    static engine::Vector2 centreOf(engine::GameObject& object) {
        return engine::RectTransform::of(object).screenRect().center();
    }

    engine::InputQueue& queue() { return engine::Input::of(engine).queue(); }
    engine::UiSystem& ui() { return engine::UiSystem::of(engine); }
    // Down and up in one frame, at a screen point.
    void tap(engine::Vector2 at, engine::PointerId id = engine::mousePointerId) {
        queue().tap(id, at);
        frames(1);
    }
    void tap(engine::GameObject& object) { tap(centreOf(object)); }
    void press(engine::Vector2 at, engine::PointerId id = engine::mousePointerId) {
        queue().pointerDown(id, at);
        frames(1);
    }
    void drag(engine::Vector2 to, engine::PointerId id = engine::mousePointerId) {
        queue().pointerMove(id, to);
        frames(1);
    }
    void release(engine::Vector2 at, engine::PointerId id = engine::mousePointerId) {
        queue().pointerUp(id, at);
        frames(1);
    }

    engine::GameObject& canvasObject = engine.createObject("Canvas");
};

} // namespace enginetest
