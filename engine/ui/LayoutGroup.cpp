/*
 * Gives the concrete groups their shared steps: collecting the children, measuring the padded
 * space and placing a child from the top-left corner.
 */
#include "engine/ui/LayoutGroup.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        // Children without a RectTransform are passed over, not given one.
        if (!object.destroyed() && object.activeSelf())
            if (auto* rect = object.getComponent<RectTransform>())
                children.push_back(rect);
    }
    return children;
}

Vector2 LayoutGroup::innerSize() const {
    const Vector2 size = RectTransform::of(gameObject()).size();
    return {size.x - padding_.left - padding_.right, size.y - padding_.top - padding_.bottom};
}

void LayoutGroup::place(RectTransform& child, Vector2 offset, Vector2 size) const {
    // With both anchors on one point, the size delta is the size itself.
    child.setAnchors({0, 1}, {0, 1});
    child.setSizeDelta(size);
    const Vector2 pivot = child.pivot();
    // Anchored at the group's top-left: the pivot sits `offset` in and down, plus its own share.
    child.setAnchoredPosition({offset.x + pivot.x * size.x, -offset.y - (1 - pivot.y) * size.y});
}

} // namespace engine
