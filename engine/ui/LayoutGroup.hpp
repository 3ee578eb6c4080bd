#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/ui/Alignment.hpp"

#include <vector>

namespace engine {

class RectTransform;

// Space kept free inside a layout group's rectangle, in canvas units.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// The base of the layout groups: places the object's active children that have a rectangle,
// in sibling order, inside the object's rectangle less the padding. A child it places gets its
// anchors pinned to the group's top-left corner and its position (and, if the group says so,
// its size) set; its pivot, rotation and scale stay. The UiSystem re-applies every group each
// frame before routing input and before drawing, so reordering children (setSiblingIndex) or
// showing and hiding them reflows the group; applyLayout() does it at once.
class LayoutGroup : public Component {
public:
    const Padding& padding() const { return padding_; }
    void setPadding(Padding padding) { padding_ = padding; }
    Alignment childAlignment() const { return childAlignment_; }
    void setChildAlignment(Alignment alignment) { childAlignment_ = alignment; }

    virtual void applyLayout() = 0;

protected:
    // The children to place, by sibling index.
    std::vector<RectTransform*> layoutChildren() const;
    // The free width and height inside the padding.
    Vector2 innerSize() const;
    // Puts a child's rectangle at `offset` from the group's top-left corner (x right, y down),
    // with `size`.
    void place(RectTransform& child, Vector2 offset, Vector2 size) const;

private:
    Padding padding_;
    Alignment childAlignment_ = Alignment::UpperLeft;
};

} // namespace engine
