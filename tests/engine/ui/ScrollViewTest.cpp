// A scroll view: its content moves by drag, wheel and code within its bounds; a drag that starts on
// a button inside becomes the view's without pressing the button; a mask cuts drawing and taps to
// the view; a grid can grow to fit its children.
#include "UiFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/HoldButton.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <vector>

namespace {

class ScrollViewTest : public enginetest::UiFixture {
protected:
    // A 400 x 600 view at the middle of the screen over a grid of 2 columns of 100-unit cells: 10
    // rows of buttons, 1000 units tall.
    void SetUp() override {
        auto& view = box("View", {540, 960}, {400, 600});
        view.addComponent<engine::RectMask2D>();
        scroll = &view.addComponent<engine::ScrollRect>();
        auto& content = engine.createObject("Content", &view.transform());
        auto& rect = engine::RectTransform::of(content);
        rect.setAnchors({0, 1}, {1, 1});
        rect.setPivot({0.5f, 1});
        rect.setSizeDelta({0, 0});
        rect.setAnchoredPosition({0, 0});
        auto& grid = content.addComponent<engine::GridLayoutGroup>();
        grid.setCellSize({200, 100});
        grid.setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 2);
        grid.setFitHeightToContent(true);
        for (int i = 0; i < 20; ++i) {
            auto& cell = engine.createObject("Cell" + std::to_string(i), &content.transform());
            engine::RectTransform::of(cell);
            cell.addComponent<engine::Image>();
            auto& button = cell.addComponent<engine::HoldButton>();
            button.onClick.add([this, i] { clicks.push_back(i); });
            button.onRelease.add([this] { ++releases; });
            buttons.push_back(&button);
        }
        scroll->content = &rect;
        frames(1);
    }
    engine::Vector2 cellCentre(int i) { return centreOf(buttons[static_cast<std::size_t>(i)]->gameObject()); }

    engine::ScrollRect* scroll = nullptr;
    std::vector<engine::HoldButton*> buttons;
    std::vector<int> clicks;
    int releases = 0;
};

TEST_F(ScrollViewTest, TheGridGrowsToItsRowsAndTheViewScrollsWithinThem) {
    EXPECT_EQ(scroll->content->size().y, 1000);
    EXPECT_EQ(scroll->maxScrollOffset(), 400);
    scroll->scrollBy(150);
    EXPECT_EQ(scroll->scrollOffset(), 150);
    scroll->scrollBy(10000);
    EXPECT_EQ(scroll->scrollOffset(), 400);
    scroll->setScrollOffset(-5);
    EXPECT_EQ(scroll->scrollOffset(), 0);
}

TEST_F(ScrollViewTest, ADragFromAButtonScrollsAndPressesNothing) {
    const engine::Vector2 start = cellCentre(2);
    press(start);
    drag(start - engine::Vector2{0, 5}); // within the threshold: still the button's
    EXPECT_TRUE(ui().isPressed(*buttons[2]));
    drag(start - engine::Vector2{0, 120});
    EXPECT_FALSE(ui().isPressed(*buttons[2]));
    EXPECT_EQ(releases, 1) << "the button is let go as the view takes the drag";
    EXPECT_EQ(scroll->scrollOffset(), 120);
    release(start - engine::Vector2{0, 120});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(releases, 1);
    tap(cellCentre(4));
    EXPECT_EQ(clicks, std::vector<int>{4}) << "a tap still presses";
}

TEST_F(ScrollViewTest, TheWheelScrollsTheViewUnderThePointer) {
    const engine::Vector2 middle = screen({540, 960});
    queue().scroll(middle, -2);
    frames(1);
    EXPECT_EQ(scroll->scrollOffset(), 2 * scroll->scrollSensitivity);
    queue().scroll(middle, 1);
    frames(1);
    EXPECT_EQ(scroll->scrollOffset(), scroll->scrollSensitivity);
    queue().scroll({20, 20}, -3); // away from the view
    frames(1);
    EXPECT_EQ(scroll->scrollOffset(), scroll->scrollSensitivity);
}

TEST_F(ScrollViewTest, WhatTheMaskCutsAwayIsNeitherDrawnNorTapped) {
    scroll->setScrollOffset(200); // rows 0 and 1 above the view
    frames(1);
    const engine::Vector2 above = cellCentre(0);
    ASSERT_LT(above.y, engine::RectTransform::of(scroll->gameObject()).screenRect().y);
    tap(above);
    EXPECT_TRUE(clicks.empty());
    bool drawnClipped = false;
    for (const auto& item : ui().drawItems())
        if (item.graphic->gameObject().name() == "Cell0")
            drawnClipped = item.clip.has_value() &&
                           !engine::RectMask2D::overlaps(*item.clip, item.graphic->screenRect());
    EXPECT_TRUE(drawnClipped);
    tap(cellCentre(4));
    EXPECT_EQ(clicks, std::vector<int>{4});
}

} // namespace
