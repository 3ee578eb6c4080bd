/*
 * Works out the tint from the object and its surroundings at each call, and forwards geometry
 * questions to the object's RectTransform.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/animation/CanvasGroup.hpp"
#include "engine/animation/Tint.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

Color Graphic::drawTint() const {
    Color tint = Tint::colorOf(gameObject());
    // The driver counts only while it still names this graphic as its target, so a control
    // retargeted elsewhere stops tinting it.
    if (auto* driver = driver_.get(); driver && driver->targetGraphic() == this)
        tint = modulate(tint, driver->tint());
    tint.a *= CanvasGroup::effectiveAlpha(gameObject());
    return tint;
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::of(gameObject());
}
UiRect Graphic::screenRect() const {
    return rectTransform().screenRect();
}
float Graphic::pixelsPerUnit() const {
    return rectTransform().pixelsPerUnit();
}

} // namespace engine
