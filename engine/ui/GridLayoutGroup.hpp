#pragma once

#include "engine/ui/LayoutGroup.hpp"

namespace engine {

// Children in a grid of equal cells, filled row by row from the top-left in sibling order.
// The number of columns fits the width (`Flexible`), or is fixed, or follows from a fixed number
// of rows. `childAlignment` places the whole grid inside the group. Every child is sized to the
// cell. With `fitHeightToContent` the group also sets its own height to what its rows need (the
// content of a scroll view grows with its children).
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void setCellSize(Vector2 size) { cellSize_ = size; }
    Vector2 spacing() const { return spacing_; }
    void setSpacing(Vector2 spacing) { spacing_ = spacing; }
    Constraint constraint() const { return constraint_; }
    int constraintCount() const { return constraintCount_; }
    void setConstraint(Constraint constraint, int count = 1) {
        constraint_ = constraint;
        constraintCount_ = count < 1 ? 1 : count;
    }

    bool fitHeightToContent() const { return fitHeight_; }
    void setFitHeightToContent(bool fit) { fitHeight_ = fit; }

    // The columns used for `children` children.
    int columnCount(int children) const;

    void applyLayout() override;

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 1;
    bool fitHeight_ = false;
};

} // namespace engine
