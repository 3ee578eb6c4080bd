#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/UiRect.hpp"

namespace engine {

class RectTransform;
class Selectable;

// Something a canvas draws in its object's rectangle: the base of Image and Text.
//
// `raycastTarget` makes the rectangle catch the pointer: a press on it counts as "over the UI"
// and goes to the nearest control on the object or above it (or to none, which still keeps the
// press from reaching the world). Images catch the pointer by default, texts do not, so a label
// over the map never swallows a tap.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    // What the colour is multiplied by when drawn: the state colour of the control that drives
    // this graphic (normal, highlighted, pressed, disabled), the object's Tint, and the alpha of
    // the CanvasGroups above. The renderer uses drawColor() and needs nothing else.
    Color drawTint() const;
    Color drawColor() const { return modulate(color_, drawTint()); }

    RectTransform& rectTransform() const;
    UiRect screenRect() const;
    float pixelsPerUnit() const;

    static Color modulate(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

private:
    friend class Selectable;
    Color color_ = Color::white();
    bool raycastTarget_;
    Handle<Selectable> driver_; // the control whose state tints this graphic
};

} // namespace engine
