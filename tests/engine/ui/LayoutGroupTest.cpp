#include "UiFixture.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"

using namespace engine;
using namespace enginetest;

namespace {

// A 400 x 600 group with its top-left corner at canvas (100, 1000) and three children of
// different heights.
class LayoutGroupTest : public UiFixture {
protected:
    template <class Group>
    Group& makeGroup() {
        auto& rect = RectTransform::of(groupObject);
        rect.setAnchors({0, 0}, {0, 0});
        rect.setPivot({0, 1});
        rect.setSizeDelta({400, 600});
        rect.setAnchoredPosition({100, 1000});
        return groupObject.addComponent<Group>();
    }
    GameObject& child(const std::string& name, Vector2 size) {
        GameObject& object = box(name, {0, 0}, size, &groupObject);
        RectTransform::of(object).setPivot({0.3f, 0.7f}); // placement must not depend on the pivot
        return object;
    }
    // Top-left corner of a child in canvas units, relative to the group's top-left, y down.
    static Vector2 offsetOf(GameObject& object) {
        const UiRect r = RectTransform::of(object).canvasRect();
        return {r.x - 100, 1000 - (r.y + r.height)};
    }
    static void expectOffset(GameObject& object, Vector2 expected) {
        const Vector2 actual = offsetOf(object);
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << object.name();
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << object.name();
    }
    GameObject& groupObject = engine.createObject("group", &canvasObject.transform());
    GameObject& a = child("a", {100, 50});
    GameObject& b = child("b", {80, 100});
    GameObject& c = child("c", {120, 30});
};

TEST_F(LayoutGroupTest, VerticalGroupStacksBySiblingIndexAndReflows) {
    auto& group = makeGroup<VerticalLayoutGroup>();
    group.setSpacing(10);
    group.setPadding({5, 5, 20, 0});
    frames(1);
    expectOffset(a, {5, 20});
    expectOffset(b, {5, 80});
    expectOffset(c, {5, 190});

    c.transform().setSiblingIndex(0);
    b.setActive(false); // hidden children leave no gap
    frames(1);
    expectOffset(c, {5, 20});
    expectOffset(a, {5, 60});
}

TEST_F(LayoutGroupTest, AlignmentAndStretchPlaceTheLineInsideTheGroup) {
    auto& group = makeGroup<HorizontalLayoutGroup>();
    group.setSpacing(10);
    group.setChildAlignment(Alignment::LowerRight); // the row of 320 ends at the right edge
    frames(1);
    expectOffset(a, {80, 550});
    expectOffset(b, {190, 500});
    expectOffset(c, {280, 570});

    group.setChildAlignment(Alignment::MiddleCenter);
    group.setStretchAcross(true);
    group.applyLayout();
    expectOffset(a, {40, 0});
    EXPECT_NEAR(RectTransform::of(b).size().y, 600, 1e-3f);
}

TEST_F(LayoutGroupTest, GridFillsRowsInSiblingOrder) {
    auto& grid = makeGroup<GridLayoutGroup>();
    grid.setCellSize({150, 100});
    grid.setSpacing({20, 10});
    frames(1);
    EXPECT_EQ(grid.columnCount(3), 2); // 150 + 20 + 150 fits in 400, a third does not
    expectOffset(a, {0, 0});
    expectOffset(b, {170, 0});
    expectOffset(c, {0, 110});
    EXPECT_NEAR(RectTransform::of(c).size().x, 150, 1e-3f);

    a.transform().setAsLastSibling();
    grid.setConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    grid.setChildAlignment(Alignment::UpperCenter);
    frames(1);
    expectOffset(b, {-45, 0}); // 490 wide: wider than the group, centred on it
    expectOffset(a, {295, 0});
}

} // namespace
