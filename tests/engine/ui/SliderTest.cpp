/*
 * Checks that a slider holds its value in range, reports a change once and maps pointer positions
 * to values. A table covers clamping and rounding, with a new slider for each row; the other tests
 * share a whole-number slider from 0 to 100 whose callback appends to a list. Setters take effect
 * at once, while pointer input needs a frame.
 */
#include "engine/ui/Slider.hpp"

#include "UiFixture.hpp"

#include <cmath>
#include <gmock/gmock.h>
#include <limits>

using namespace engine;
using namespace enginetest;

namespace {

struct ClampCase {
    float min, max;
    bool whole;
    float set, expected;
};

// Takes WithParamInterface because the fixture already brings in testing::Test; TestWithParam
// would add that base a second time.
class SliderClamp : public UiFixture, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SliderClamp, HoldsTheValueInRangeAndWhole) {
    const ClampCase& c = GetParam();
    auto& slider = control<Slider>("slider", {540, 960}, {1000, 40});
    slider.setRange(c.min, c.max);
    slider.setWholeNumbers(c.whole);
    slider.setValue(c.set);
    EXPECT_FLOAT_EQ(slider.value(), c.expected);
}

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// Ends given as 10 and 0 act as 0 to 10, so 50 is held at 10. NaN compares false with both ends
// and would slip through a plain clamp; here the value stays at 0.
INSTANTIATE_TEST_SUITE_P(Table, SliderClamp,
                         ::testing::Values(ClampCase{0, 100, false, 150, 100}, // typed 150 into an age field
                                           ClampCase{0, 100, false, -5, 0},    //
                                           ClampCase{0, 100, false, 37.5f, 37.5f},
                                           ClampCase{0, 100, true, 37.5f, 38}, //
                                           ClampCase{0, 100, true, 37.4f, 37}, //
                                           ClampCase{18, 100, true, 0, 18},    //
                                           ClampCase{10, 0, false, 50, 10}, // ends given the wrong way round
                                           ClampCase{0, 100, true, nan, 0})); // not a number: ignored

class SliderTest : public UiFixture {
protected:
    SliderTest() {
        slider.setRange(0, 100);
        slider.setWholeNumbers(true);
        // Added after the range and rounding are set, so the list holds only what the tests cause.
        slider.onValueChanged.add([this](float v) { seen.push_back(v); });
        frames(1);
    }
    // 1000 units wide from x = 40 to 1040.
    Slider& slider = control<Slider>("slider", {540, 960}, {1000, 40});
    std::vector<float> seen;
};

TEST_F(SliderTest, TellsEachChangeOnce) {
    slider.setValue(40);
    slider.setValue(40.2f); // rounds to the same value
    slider.setValueWithoutNotify(60);
    slider.setMaxValue(50); // the range moves the value
    slider.setRange(0, 80);
    // The silent 60 is missing, but the new maximum of 50 pulls it down and that is reported. 50
    // still fits 0 to 80, so the last range change adds nothing.
    EXPECT_THAT(seen, ::testing::ElementsAre(40, 50));
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 50 / 80.0f);
}

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheBar) {
    press(screen({290, 960}));
    // (290 - 40) / 1000 is 0.25 of the bar. Counted from the right the same point is 0.75, hence
    // the 75 below.
    EXPECT_FLOAT_EQ(slider.value(), 25);
    drag(screen({2000, 400})); // past the end, far off the bar: still held at the end
    EXPECT_FLOAT_EQ(slider.value(), 100);
    release(screen({2000, 400}));
    slider.setDirection(Slider::Direction::RightToLeft);
    tap(screen({290, 960}));
    EXPECT_FLOAT_EQ(slider.value(), 75);
    EXPECT_THAT(seen, ::testing::ElementsAre(25, 100, 75));
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    auto& fill = RectTransform::of(box("fill", {0, 0}, {0, 0}, &slider.gameObject()));
    auto& handle = RectTransform::of(box("handle", {0, 0}, {20, 20}, &slider.gameObject()));
    fill.setAnchors({0, 0}, {1, 1});
    slider.setFillRect(&fill);
    slider.setHandleRect(&handle);
    slider.setValue(30);
    EXPECT_EQ(fill.anchorMin(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.3f);
    EXPECT_FLOAT_EQ(fill.anchorMax().y, 1);
    // Both x anchors of the handle move together, so it keeps its own width, while the fill
    // stretches from 0 to 0.3.
    EXPECT_FLOAT_EQ(handle.anchorMin().x, 0.3f);
    EXPECT_FLOAT_EQ(handle.anchorMax().x, 0.3f);
}

} // namespace
