/*
 * Measures the children along the line, aligns the total length in the free space, then walks
 * along it placing each child and aligning it across on its own.
 */
#include "engine/ui/LinearLayoutGroup.hpp"

#include "engine/ui/RectTransform.hpp"

namespace engine {

void LinearLayoutGroup::applyLayout() {
    const std::vector<RectTransform*> children = layoutChildren();
    if (children.empty())
        return;
    // Work in (along, across) and turn back to (x, y) at the end, so both directions share one
    // piece of arithmetic.
    const bool vertical = axis_ == Axis::Vertical;
    auto alongOf = [vertical](Vector2 v) { return vertical ? v.y : v.x; };
    auto acrossOf = [vertical](Vector2 v) { return vertical ? v.x : v.y; };
    auto xy = [vertical](float along, float across) {
        return vertical ? Vector2{across, along} : Vector2{along, across};
    };

    const Vector2 inner = innerSize();
    const Vector2 fractions = alignmentFractions(childAlignment());
    const Vector2 start{padding().left, padding().top};

    std::vector<Vector2> sizes;
    // There is one gap fewer than children. The empty case has already returned, so the unsigned
    // subtraction cannot wrap.
    float total = spacing_ * static_cast<float>(children.size() - 1);
    for (RectTransform* child : children) {
        Vector2 size = child->size();
        if (stretchAcross_)
            size = xy(alongOf(size), acrossOf(inner));
        // Sizes are kept from this pass, so the total and the placement use the same numbers.
        sizes.push_back(size);
        total += alongOf(size);
    }

    // With 300 free, a total of 200 and a fraction of 0.5, the line starts 50 past the padding. A
    // line that is too long gives a negative shift.
    float along = alongOf(start) + (alongOf(inner) - total) * alongOf(fractions);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float across = acrossOf(start) + (acrossOf(inner) - acrossOf(sizes[i])) * acrossOf(fractions);
        place(*children[i], xy(along, across), sizes[i]);
        along += alongOf(sizes[i]) + spacing_;
    }
}

} // namespace engine
