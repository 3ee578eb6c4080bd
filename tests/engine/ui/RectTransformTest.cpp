/*
 * Checks the arithmetic that turns anchors, pivot, offset and size into rectangles in three
 * spaces: local around the pivot, canvas units with y upwards, and screen pixels with y downwards.
 * The canvas scale factor links the last two, so it is tested alone first. The other tests share a
 * panel with two children, change the layout or the screen, and read the rectangles directly, with
 * no frame in between.
 */
#include "UiFixture.hpp"

#include <cmath>

using namespace engine;
using namespace enginetest;

namespace {

void expectRect(UiRect actual, UiRect expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

// The blend is a geometric mean: 1920 x 1080 against 1080 x 1920 gives ratios of 1.7778 and
// 0.5625, whose product is 1, so a match of 0.5 yields 1. The zero-size case expects what a 1 x 1
// screen would give.
TEST(CanvasScale, MatchesWidthHeightOrABlend) {
    struct Case {
        Vector2 screen;
        float match, scale;
    } cases[] = {
        {{1080, 1920}, 0.5f, 1},
        {{540, 960}, 0, 0.5f},
        {{540, 960}, 1, 0.5f},
        {{1920, 1080}, 0, 1920 / 1080.0f},
        {{1920, 1080}, 1, 1080 / 1920.0f},
        {{1920, 1080}, 0.5f, 1},
        {{0, 0}, 0.5f, 1 / std::sqrt(1080.0f * 1920.0f)}, // a minimised window: still finite
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::scaleFactorFor(c.screen, {1080, 1920}, c.match), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

class RectTransformTest : public UiFixture {
protected:
    // A 200 x 100 panel pinned 20 units from the right and 30 from the top, with two children:
    // one stretched inside it with 10-unit margins, one pinned 5 units in from its bottom-left.
    RectTransformTest() {
        auto& rect = RectTransform::of(panel);
        rect.setAnchors({1, 1}, {1, 1});
        rect.setPivot({1, 1});
        rect.setSizeDelta({200, 100});
        rect.setAnchoredPosition({-20, -30});
        RectTransform::of(inset).stretch(10, 10, 10, 10);
        auto& pinned = RectTransform::of(corner);
        pinned.setAnchors({0, 0}, {0, 0});
        pinned.setPivot({0, 0});
        pinned.setSizeDelta({20, 20});
        pinned.setAnchoredPosition({5, 5});
        frames(1);
    }
    void screenSize(int width, int height, float match = 0.5f) {
        engine.screen().width = width;
        engine.screen().height = height;
        canvasObject.getComponent<Canvas>()->setMatchWidthOrHeight(match);
    }
    // The panel has to be declared first, since both children are created under its transform.
    GameObject& panel = engine.createObject("panel", &canvasObject.transform());
    GameObject& inset = engine.createObject("inset", &panel.transform());
    GameObject& corner = engine.createObject("corner", &panel.transform());
};

// In the first case the right edge is 1080 - 20 and the top 1920 - 30, so the bottom-left corner
// is {860, 1790}. On the screen the same rectangle is given by its top edge, 30 from the top;
// halving the screen halves only the pixel values.
TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectangleAtEveryScreenSize) {
    struct Case {
        int width, height;
        float match;
        UiRect canvas, screen;
    } cases[] = {
        {1080, 1920, 0.5f, {860, 1790, 200, 100}, {860, 30, 200, 100}},
        {540, 960, 0.5f, {860, 1790, 200, 100}, {430, 15, 100, 50}},
        // Landscape, matching the width: the canvas is 1080 x 607.5 units.
        {1920,
         1080,
         0,
         {860, 477.5f, 200, 100},
         {860 * 1920 / 1080.0f, 30 * 1920 / 1080.0f, 200 * 1920 / 1080.0f, 100 * 1920 / 1080.0f}},
        // Landscape, matching the height: 3413.3 x 1920 units, 0.5625 pixels each.
        {1920,
         1080,
         1,
         {1920 / 0.5625f - 220, 1790, 200, 100},
         {1920 - 220 * 0.5625f, 30 * 0.5625f, 112.5f, 56.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        screenSize(c.width, c.height, c.match);
        expectRect(RectTransform::of(panel).canvasRect(), c.canvas);
        expectRect(RectTransform::of(panel).screenRect(), c.screen);
        const UiRect p = c.canvas;
        expectRect(RectTransform::of(inset).canvasRect(), {p.x + 10, p.y + 10, p.width - 20, p.height - 20});
        expectRect(RectTransform::of(corner).canvasRect(), {p.x + 5, p.y + 5, 20, 20});
    }
}

TEST_F(RectTransformTest, OwnRectIsAroundThePivotAndFollowsTheParent) {
    expectRect(RectTransform::of(panel).rect(), {-200, -100, 200, 100});
    RectTransform::of(panel).setSizeDelta({300, 100});
    expectRect(RectTransform::of(inset).rect(), {-140, -40, 280, 80});
    // The parent is 300 x 100 by now, so the delta has to become {-250, -40} to give 50 x 60. The
    // centred pivot then puts the corner at {-25, -30}.
    RectTransform::of(inset).setSize({50, 60}); // keeps the stretch, adjusts the delta
    expectRect(RectTransform::of(inset).rect(), {-25, -30, 50, 60});
}

TEST_F(RectTransformTest, HitTestsFollowRotationAndScale) {
    GameObject& bar = box("bar", {540, 960}, {200, 50});
    bar.transform().setLocalEulerAngles({0, 0, 90}); // now 50 wide and 200 tall
    auto& rect = RectTransform::of(bar);
    // 80 units above the centre is inside only because of the turn, as the unturned bar reaches
    // just 25 up. The point 80 to the right is the reverse.
    EXPECT_TRUE(rect.containsScreenPoint(screen({540, 1040})));
    EXPECT_FALSE(rect.containsScreenPoint(screen({620, 960})));
    expectRect(rect.canvasRect(), {515, 860, 50, 200});

    bar.transform().setLocalScale({0, 0, 1}); // scaled to nothing: never hit
    EXPECT_FALSE(rect.containsScreenPoint(screen({540, 960})));
    // A zero scale cannot be inverted, so there is no local point to return.
    EXPECT_FALSE(rect.screenToLocal(screen({540, 960})).has_value());
}

TEST_F(RectTransformTest, PlacesItsPivotAtAScreenPoint) {
    auto& rect = RectTransform::of(corner);
    rect.placePivotAtScreenPoint(screen({900, 1800}));
    expectRect(rect.canvasRect(), {900, 1800, 20, 20});
    screenSize(540, 960);
    rect.placePivotAtScreenPoint({100, 100});
    // At half scale the 20-unit square is 10 pixels. Its pivot is the bottom-left corner and
    // screen y grows downwards, so the top edge is at 100 - 10.
    expectRect(rect.screenRect(), {100, 90, 10, 10});
}

} // namespace
