/*
 * Derives a column count from the constraint, then the size of the whole block of cells, and
 * aligns that block before placing each child by its index.
 */
#include "engine/ui/GridLayoutGroup.hpp"

#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayoutGroup::columnCount(int children) const {
    int columns = 1;
    switch (constraint_) {
    case Constraint::FixedColumnCount:
        columns = constraintCount_;
        break;
    case Constraint::FixedRowCount:
        // Rounds up: 7 children in 3 rows need 3 columns.
        columns = (children + constraintCount_ - 1) / constraintCount_;
        break;
    case Constraint::Flexible: {
        const float step = cellSize_.x + spacing_.x;
        // The last column has no spacing after it, so one spacing is added to the width: 320 wide
        // with cells of 100 and spacing 10 gives 330 / 110 = 3.
        const float fits = step > 0 ? (innerSize().x + spacing_.x) / step : 1;
        // The small addition keeps a fit of 2.99999 from dropping to 2 columns.
        columns = static_cast<int>(std::floor(fits + 1e-4f));
        break;
    }
    }
    return std::clamp(columns, 1, std::max(children, 1));
}

void GridLayoutGroup::applyLayout() {
    const std::vector<RectTransform*> children = layoutChildren();
    const int count = static_cast<int>(children.size());
    const int columns = columnCount(count);
    const int rows = (count + columns - 1) / columns;
    const Vector2 block{columns * cellSize_.x + (columns - 1) * spacing_.x,
                        rows * cellSize_.y + std::max(rows - 1, 0) * spacing_.y};
    // This comes before innerSize() is read, so alignment uses the new height, and before the
    // empty return, so a group without children shrinks to its padding.
    if (fitHeight_) {
        RectTransform& own = RectTransform::of(gameObject());
        own.setSize({own.size().x, padding().top + block.y + padding().bottom});
    }
    if (count == 0)
        return;
    const Vector2 inner = innerSize();
    const Vector2 fractions = alignmentFractions(childAlignment());
    const Vector2 start{padding().left + (inner.x - block.x) * fractions.x,
                        padding().top + (inner.y - block.y) * fractions.y};
    for (int i = 0; i < count; ++i) {
        const float column = static_cast<float>(i % columns), row = static_cast<float>(i / columns);
        place(*children[static_cast<std::size_t>(i)],
              {start.x + column * (cellSize_.x + spacing_.x), start.y + row * (cellSize_.y + spacing_.y)},
              cellSize_);
    }
}

} // namespace engine
