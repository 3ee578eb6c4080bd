/*
 * Checks the projection maths of CameraView without an engine: world point to pixel and depth,
 * pixel and depth back to world, and pixel to the ground plane at z 0. Small helpers build the
 * lenses and aim tilted cameras at a known ground point, so expected hits are known without
 * repeating the projection. One table of views, covering both projections with and without
 * rotation, feeds the round-trip tests.
 */
#include "engine/camera/CameraView.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr Vector2 portrait{1080, 1920};

// The size is the lens value that matters here; the field of view of 60 only fills its place. The
// perspective helper does the reverse with a size of 5.
CameraView::Lens ortho(float size) {
    return {true, size, 60, 0.3f, 1000};
}
CameraView::Lens perspective(float fov) {
    return {false, 5, fov, 0.3f, 1000};
}

// Failures are reported at the lines in here, so callers that loop add a SCOPED_TRACE to name the
// case.
void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A camera `distance` away from the ground point `lookAt`, turned by `euler`, so that its line
// of sight through the screen centre ends on `lookAt`.
CameraView looking(Vector3 lookAt, Vector3 euler, float distance, CameraView::Lens lens) {
    // Stepping back along the rotated forward direction keeps the look-at point on the centre
    // line. With a tilt of -40 about x and a distance of 15, forward is about (0, 0.64, 0.77),
    // which puts the camera at (0, -9.64, -11.49) for a look-at point at the origin.
    const Vector3 forward = Matrix4::rotationEuler(euler).transformDirection(Vector3::forward());
    return CameraView::at(lookAt - forward * distance, euler, lens, portrait);
}

struct ViewCase {
    std::string name;
    CameraView view;
};

// For each view added here, sight lines through all four screen corners should reach the ground,
// because the test that projects ground hits back asserts a hit for opposite corners and points
// between them.
std::vector<ViewCase> views() {
    return {
        {"ortho top-down", CameraView::at({1, 2, -10}, {}, ortho(5), portrait)},
        {"ortho tilted", looking({3, -1, 0}, {-35, 0, 0}, 12, ortho(6))},
        {"ortho turned about z", CameraView::at({0, 0, -10}, {0, 0, 30}, ortho(4), portrait)},
        {"perspective top-down", CameraView::at({1, 2, -10}, {}, perspective(60), portrait)},
        {"perspective tilted", looking({3, 8, 0}, {-40, 0, 0}, 15, perspective(50))},
        {"perspective tilted and turned", looking({-2, 4, 0}, {-25, 10, 15}, 9, perspective(70))},
    };
}

TEST(CameraViewTest, UnrotatedCameraLooksDownWithXRightYUpAndTopLeftPixelOrigin) {
    // Half the height is 5, so half the width is 5 × 1080 / 1920 = 2.8125, the x used for the
    // corners below. The z of a screen point is its depth, 10 from this camera to the ground.
    const CameraView view = CameraView::at({0, 0, -10}, {}, ortho(5), portrait);
    expectNear(view.worldToScreenPoint({0, 0, 0}), {540, 960, 10});
    expectNear(view.worldToScreenPoint({0, 5, 0}), {540, 0, 10});          // top edge
    expectNear(view.worldToScreenPoint({-2.8125f, -5, 0}), {0, 1920, 10}); // bottom-left corner
    expectNear(view.worldToScreenPoint({2.8125f, 5, 0}), {1080, 0, 10});   // top-right corner

    const CameraView wide = CameraView::at({0, 0, -10}, {}, perspective(90), portrait);
    expectNear(wide.worldToScreenPoint({0, 10, 0}), {540, 0, 10}, 1e-2f);    // tan(45°) × depth 10
    expectNear(wide.worldToScreenPoint({0, 10, 10}), {540, 480, 20}, 1e-2f); // twice as deep: half as high
}

TEST(CameraViewTest, WorldToScreenToWorldRoundTripsAtTheSameDepth) {
    // Some points lie off the screen on purpose, as conversion must not clamp. In the first view x
    // -4 is 5 units left of the centre, which gives pixel 540 - 5 / 2.8125 × 540 = -420.
    const std::vector<Vector3> points = {{0, 0, 0}, {2.5f, -3, 0}, {-4, 6, 1.5f}, {1, 1, -2}};
    for (const auto& c : views())
        for (Vector3 p : points) {
            SCOPED_TRACE(c.name);
            const Vector3 screen = c.view.worldToScreenPoint(p);
            // A pixel alone stands for a whole line of sight, so the depth from the first
            // conversion has to be passed back to recover the point.
            expectNear(c.view.screenToWorldPoint(screen.xy(), screen.z), p);
        }
}

TEST(CameraViewTest, GroundPointUnderTheScreenCentreIsWhereTheCameraLooks) {
    const Vector2 centre = portrait * 0.5f;
    struct Case {
        std::string name;
        CameraView view;
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        {"ortho top-down", CameraView::at({4, -6, -10}, {}, ortho(5), portrait), {4, -6, 0}},
        {"perspective top-down", CameraView::at({4, -6, -10}, {}, perspective(60), portrait), {4, -6, 0}},
        {"ortho tilted", looking({2, 10, 0}, {-35, 0, 0}, 12, ortho(6)), {2, 10, 0}},
        {"perspective tilted", looking({2, 10, 0}, {-40, 0, 0}, 15, perspective(50)), {2, 10, 0}},
        {"perspective tilted and turned", looking({-2, 4, 0}, {-25, 10, 15}, 9, perspective(70)), {-2, 4, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = c.view.screenPointToGroundPlane(centre);
        ASSERT_TRUE(hit);
        expectNear(*hit, c.expected);
    }
}

TEST(CameraViewTest, EveryGroundHitProjectsBackOntoItsScreenPoint) {
    const std::vector<Vector2> taps = {{0, 0}, {1080, 1920}, {200, 1500}, {900, 300}, {540, 100}};
    for (const auto& c : views())
        for (Vector2 tap : taps) {
            SCOPED_TRACE(c.name);
            const auto hit = c.view.screenPointToGroundPlane(tap);
            ASSERT_TRUE(hit);
            EXPECT_FLOAT_EQ(hit->z, 0);
            const Vector3 back = c.view.worldToScreenPoint(*hit);
            EXPECT_NEAR(back.x, tap.x, 0.05f);
            EXPECT_NEAR(back.y, tap.y, 0.05f);
        }
}

TEST(CameraViewTest, TiltedCameraSeesFartherUpTheGridTowardsTheTopOfTheScreen) {
    // The lens spans 25 degrees either side of the 40 degree tilt, so the edges look 65 and 15
    // degrees away from straight down. From a height of 11.49 they meet the ground at about y 15
    // and y -6.6.
    const CameraView view = looking({0, 0, 0}, {-40, 0, 0}, 15, perspective(50));
    const auto top = view.screenPointToGroundPlane({540, 0});
    const auto bottom = view.screenPointToGroundPlane({540, 1920});
    ASSERT_TRUE(top && bottom);
    EXPECT_GT(top->y, 0);
    EXPECT_LT(bottom->y, 0);
    // Perspective: the far half of the screen covers more ground than the near half.
    EXPECT_GT(top->y, -bottom->y);
}

TEST(CameraViewTest, NoGroundWhereTheLineOfSightMissesIt) {
    // Looking along the ground: the upper half of the screen sees sky.
    const CameraView level = CameraView::at({0, 0, -5}, {-90, 0, 0}, perspective(60), portrait);
    EXPECT_FALSE(level.screenPointToGroundPlane({540, 0}));
    // The lower half of the screen does see ground, yet there is no rectangle as soon as part of
    // the screen misses it.
    EXPECT_FALSE(level.visibleGroundRect());
    // Looking away from the ground, which lies behind the camera.
    const CameraView away = CameraView::at({0, 0, 5}, {}, ortho(5), portrait);
    // The plane is 5 units behind the camera, and a crossing behind it must not count as a hit.
    EXPECT_FALSE(away.screenPointToGroundPlane({540, 960}));
}

TEST(CameraViewTest, VisibleGroundRectFitsTheScreenAndGrowsWithTheLens) {
    // Orthographic size 5 on a 9:16 portrait screen shows 10 units of height and 5.625 of width.
    const auto rect = CameraView::at({1, 2, -10}, {}, ortho(5), portrait).visibleGroundRect();
    ASSERT_TRUE(rect);
    EXPECT_NEAR(rect->height(), 10, 1e-4f);
    EXPECT_NEAR(rect->width(), 5.625f, 1e-4f);
    EXPECT_NEAR(rect->center().x, 1, 1e-4f);
    EXPECT_NEAR(rect->center().y, 2, 1e-4f);

    const auto area = [](const CameraView& v) {
        const auto r = v.visibleGroundRect();
        // A missing rectangle becomes -1, which is below the starting value of 0 and so fails the
        // growth check.
        return r ? r->width() * r->height() : -1.0f;
    };
    float previousOrtho = 0, previousTilted = 0;
    for (float lens : {20.0f, 40.0f, 60.0f, 80.0f}) {
        SCOPED_TRACE(lens);
        // The orthographic sizes are 2, 4, 6 and 8, with areas of 9, 36, 81 and 144. The widest
        // tilted lens looks up to 30 + 40 = 70 degrees from straight down, so its top edge still
        // reaches the ground.
        const float orthoArea = area(CameraView::at({0, 0, -10}, {}, ortho(lens / 10), portrait));
        const float tiltedArea = area(looking({0, 0, 0}, {-30, 0, 0}, 15, perspective(lens)));
        EXPECT_GT(orthoArea, previousOrtho);
        EXPECT_GT(tiltedArea, previousTilted);
        previousOrtho = orthoArea;
        previousTilted = tiltedArea;
    }
}

} // namespace
