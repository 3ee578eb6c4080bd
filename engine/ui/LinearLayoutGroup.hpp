#pragma once

#include "engine/ui/LayoutGroup.hpp"

namespace engine {

// Children in one row (horizontal) or one column (vertical), `spacing` apart, each keeping its
// own size along the line. `childAlignment` places the whole line inside the group and each
// child across it; `stretchAcross` makes every child as wide (vertical) or as tall (horizontal)
// as the space inside the padding. HorizontalLayoutGroup and VerticalLayoutGroup are the two
// directions of this.
class LinearLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };

    Axis axis() const { return axis_; }
    float spacing() const { return spacing_; }
    void setSpacing(float spacing) { spacing_ = spacing; }
    bool stretchAcross() const { return stretchAcross_; }
    void setStretchAcross(bool stretch) { stretchAcross_ = stretch; }

    void applyLayout() override;

protected:
    explicit LinearLayoutGroup(Axis axis) : axis_(axis) {}

private:
    Axis axis_;
    float spacing_ = 0;
    bool stretchAcross_ = false;
};

} // namespace engine
