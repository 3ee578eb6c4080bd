#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/ColorBlock.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace engine {

class Graphic;
class RectTransform;

// The base of every control that takes the pointer (button, slider, toggle, drop-down, input
// field, joystick). Its object's rectangle catches the pointer even without a graphic.
//
// The UiSystem routes each frame's pointer events before any script runs: a press goes to the
// front-most control under the pointer, drags and the release go to the control that took the
// press, and a click is a press and release on the same control. A control that is not
// interactable still catches the pointer (so a greyed-out button keeps taps off the map) but
// receives nothing.
//
// Controls that can be pressed from the keyboard or a gamepad (buttons, toggles) are navigable:
// the UiSystem moves its selection among them and presses the selected one (see submit). A
// control with a key or pad button of its own can be taken out of the round with setNavigable.
class Selectable : public Component {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool navigable() const { return navigable_; }
    void setNavigable(bool navigable) { navigable_ = navigable; }
    // Reacts now: interactable, active, enabled, and no CanvasGroup above turns input off.
    bool isInteractable() const;

    // For drawing: pressed while a pointer holds it, highlighted while the mouse hovers over it or
    // while it is the UiSystem's selection.
    State state() const;
    const ColorBlock& colors() const { return colors_; }
    void setColors(ColorBlock colors) { colors_ = colors; }
    // The graphic tinted by the state; by default the Image on the same object.
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void setTargetGraphic(Graphic* graphic);
    Color tint() const;

    RectTransform& rectTransform() const;

    // Pointer hooks, called by the UiSystem only while isInteractable().
    virtual void onPointerDown(const PointerEventData&) {}
    virtual void onPointerDrag(const PointerEventData&) {}
    virtual void onPointerUp(const PointerEventData&) {}
    virtual void onPointerClick(const PointerEventData&) {}
    // Pressed from the keyboard (Enter) or a gamepad (South) while selected: what a click does.
    // Called by the UiSystem only while isInteractable().
    virtual void submit() {}
    // A mouse wheel turned over this control or over a control inside it (the innermost is asked
    // first); true when it took the scroll, false to let the controls around it have it.
    virtual bool onScroll(const PointerEventData&, float /*steps*/) { return false; }
    // True for a control that takes over a drag begun on a control inside it (a scroll view full of
    // buttons): once the pointer has moved dragThreshold pixels, the inner control is released
    // without a click and this one gets the press and the rest of the drag.
    virtual bool takesDragsFromInside() const { return false; }

    void awake() override;

private:
    bool interactable_ = true;
    bool navigable_ = false;
    ColorBlock colors_;
    Handle<Graphic> targetGraphic_;
};

} // namespace engine
