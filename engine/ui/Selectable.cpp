/*
 * Derives a control's visual state on demand from its own flags, the canvas groups above it and
 * the UiSystem's pointer and selection, then maps that state to a tint. No state is stored, so
 * there is nothing to keep in step.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/animation/CanvasGroup.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

bool Selectable::isInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::interactableInHierarchy(gameObject());
}

Selectable::State Selectable::state() const {
    if (!isInteractable())
        return State::Disabled;
    const UiSystem* ui = engine().system<UiSystem>();
    // Tested before hovering, because a held control is usually hovered too and should show as
    // pressed.
    if (ui && ui->isPressed(*this))
        return State::Pressed;
    if (ui && (ui->hovered() == this || ui->selected() == this))
        return State::Highlighted;
    return State::Normal;
}

Color Selectable::tint() const {
    switch (state()) {
    case State::Highlighted:
        return colors_.highlighted;
    case State::Pressed:
        return colors_.pressed;
    case State::Disabled:
        return colors_.disabled;
    case State::Normal:
        break;
    }
    return colors_.normal;
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    if (graphic)
        graphic->driver_ = this;
}

RectTransform& Selectable::rectTransform() const {
    return RectTransform::of(gameObject());
}

void Selectable::awake() {
    RectTransform::of(gameObject());
    // Fills in the default only when no graphic is set, so one assigned before awake is kept.
    if (!targetGraphic_)
        setTargetGraphic(gameObject().getComponent<Image>());
}

} // namespace engine
