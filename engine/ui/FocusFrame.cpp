/*
 * Matches the frame to the control selected in the UI system each frame by writing that control's
 * screen rectangle as anchor fractions of the parent. Because both rectangles are compared in
 * pixels, the control may sit under a canvas of another scale.
 */
#include "engine/ui/FocusFrame.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

void FocusFrame::lateUpdate() {
    const Selectable* selected = UiSystem::of(engine()).selected();
    Transform* parent = transform().parent();
    const bool shown = selected && parent;
    for (Transform* child : transform().children())
        child->gameObject().setActive(shown);
    if (!shown)
        return;

    // The selected control's screen rectangle as fractions of the parent's (screen y grows
    // downwards, anchors upwards).
    const UiRect area = RectTransform::of(parent->gameObject()).screenRect();
    const UiRect target = selected->rectTransform().screenRect();
    // An empty parent would mean dividing by zero, so the earlier placement stays.
    if (area.width <= 0 || area.height <= 0)
        return;
    auto& rect = RectTransform::of(gameObject());
    // With a parent at x 100 and 800 wide, a control from x 300 to 500 gives anchors 0.25 and 0.5.
    rect.setAnchors({(target.x - area.x) / area.width, (area.max().y - target.max().y) / area.height},
                    {(target.max().x - area.x) / area.width, (area.max().y - target.y) / area.height});
    rect.setPivot({0.5f, 0.5f});
    rect.setSizeDelta({2 * margin, 2 * margin});
    rect.setAnchoredPosition({0, 0});
}

} // namespace engine
