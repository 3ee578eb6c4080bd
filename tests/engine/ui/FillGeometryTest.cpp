/*
 * Checks the meshes that draw partly filled images, first in the unit square and then on screen
 * through Image. Each shape is judged by its total triangle area together with a few vertices
 * whose place in the mesh is fixed: a radial fill is a fan that begins with its centre, then the
 * start of the sweep, and has the end of the sweep last.
 */
#include "engine/ui/FillGeometry.hpp"

#include "UiFixture.hpp"
#include "engine/ui/Image.hpp"

#include <cmath>

using namespace engine;
using namespace enginetest;

namespace {

// Sums half the absolute cross product of two sides per triangle, so winding does not matter but
// overlapping triangles count twice. Writing the bound as i + 2 < size keeps it right for an empty
// mesh, where size - 2 would wrap round.
float area(const UiMesh& mesh) {
    float sum = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector2 a = mesh.vertices[mesh.indices[i]].position,
                      b = mesh.vertices[mesh.indices[i + 1]].position,
                      c = mesh.vertices[mesh.indices[i + 2]].position;
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return sum;
}

void expectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

struct RadialCase {
    float amount;
    bool clockwise;
    // Each sweep in the table that draws anything stops at a corner or at the middle of an edge,
    // where the covered share of the square equals the amount. At 0.125 it is the triangle from
    // the centre to the top middle and the corner: 0.5 * 0.5 / 2.
    float area;
    Vector2 end; // where the sweep stops, in the unit square (y up)
};

class RadialFill : public ::testing::TestWithParam<RadialCase> {};

TEST_P(RadialFill, SweepsFromTheTopAndCoversTheRightArea) {
    const RadialCase& c = GetParam();
    const UiMesh mesh = FillGeometry::radial360(c.amount, FillOrigin::Top, c.clockwise);
    EXPECT_NEAR(area(mesh), c.area, 1e-5f);
    if (c.area == 0) {
        EXPECT_TRUE(mesh.empty());
        // An empty mesh has no vertices, so the lookups below would read out of bounds.
        return;
    }
    expectNear(mesh.vertices[0].position, {0.5f, 0.5f}); // the fan's centre
    expectNear(mesh.vertices[1].position, {0.5f, 1});    // the top edge's middle
    // A full sweep ends where it began, which is why those cases expect the top middle again.
    expectNear(mesh.vertices.back().position, c.end);
    for (const UiVertex& v : mesh.vertices) {
        EXPECT_GE(v.position.x, -1e-6f);
        EXPECT_LE(v.position.x, 1 + 1e-6f);
        EXPECT_NEAR(v.texCoord.y, 1 - v.position.y, 1e-6f); // texture rows count down
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RadialFill,
                         ::testing::Values(RadialCase{0, true, 0, {}},                 //
                                           RadialCase{-1, true, 0, {}},                //
                                           RadialCase{0.125f, true, 0.125f, {1, 1}},   //
                                           RadialCase{0.25f, true, 0.25f, {1, 0.5f}},  //
                                           RadialCase{0.25f, false, 0.25f, {0, 0.5f}}, //
                                           RadialCase{0.5f, true, 0.5f, {0.5f, 0}},    //
                                           RadialCase{0.5f, false, 0.5f, {0.5f, 0}},   //
                                           RadialCase{0.75f, false, 0.75f, {1, 0.5f}}, //
                                           RadialCase{1, true, 1, {0.5f, 1}},          //
                                           RadialCase{1, false, 1, {0.5f, 1}},         //
                                           RadialCase{3, true, 1, {0.5f, 1}}));        // clamped

TEST(FillGeometry, OtherOriginsAndBars) {
    // A quarter turn from the right edge against the clock ends at the top; from the bottom with
    // the clock it ends at the left.
    expectNear(FillGeometry::radial360(0.25f, FillOrigin::Right, false).vertices.back().position, {0.5f, 1});
    expectNear(FillGeometry::radial360(0.25f, FillOrigin::Bottom, true).vertices.back().position, {0, 0.5f});

    const UiMesh left = FillGeometry::unitMesh(FillMethod::Horizontal, FillOrigin::Left, 0.3f, true);
    EXPECT_NEAR(area(left), 0.3f, 1e-6f);
    EXPECT_NEAR(left.vertices[1].position.x, 0.3f, 1e-6f);
    const UiMesh right = FillGeometry::unitMesh(FillMethod::Horizontal, FillOrigin::Right, 0.3f, true);
    // A bar filled from the right begins at 1 - 0.3 = 0.7.
    EXPECT_NEAR(right.vertices[0].position.x, 0.7f, 1e-6f);
    EXPECT_NEAR(area(FillGeometry::unitMesh(FillMethod::Vertical, FillOrigin::Bottom, 0.6f, true)), 0.6f,
                1e-6f);
    // Without a fill method the amount is ignored, so even 0 gives the whole square.
    EXPECT_NEAR(area(FillGeometry::unitMesh(FillMethod::None, FillOrigin::Top, 0.0f, true)), 1, 1e-6f);
}

using ImageMeshTest = UiFixture;

// Two slices of a pie chart: wins 3/4, losses 1/4 turned by 270 degrees, both filled
// counter-clockwise. The second slice must start where the first ends and end where it began.
TEST_F(ImageMeshTest, PieSlicesMeetOnScreen) {
    auto& wins = control<Image>("wins", {540, 960}, {200, 200});
    auto& losses = control<Image>("losses", {540, 960}, {200, 200});
    for (Image* slice : {&wins, &losses}) {
        slice->setFillMethod(FillMethod::Radial360);
        slice->setFillClockwise(false);
    }
    wins.setFillAmount(0.75f);
    losses.setFillAmount(0.25f);
    // Turning by 270 degrees counter-clockwise takes the start from the top over the left and the
    // bottom to the right, where the 3/4 slice ends.
    losses.transform().setLocalEulerAngles({0, 0, 270});
    wins.setColor(Color::hex(0x00FF00));
    frames(1);

    const UiMesh a = wins.mesh(), b = losses.mesh();
    // Screen y counts down, so the top of a 200 pixel square centred at 960 is at 960 - 100 = 860.
    expectNear(a.vertices[1].position, {540, 860}, 0.01f); // top of the circle, in screen pixels
    expectNear(a.vertices.back().position, {640, 960}, 0.01f);
    expectNear(b.vertices[1].position, a.vertices.back().position, 0.01f);
    expectNear(b.vertices.back().position, a.vertices[1].position, 0.01f);
    // 30000 and 10000 square pixels fill the whole image. The tolerance of 1 allows for float
    // rounding at this size.
    EXPECT_NEAR(area(a) + area(b), 200 * 200, 1);
    EXPECT_EQ(a.vertices[0].color, Color::hex(0x00FF00));
}

TEST_F(ImageMeshTest, FillAmountIsHeldInRange) {
    auto& image = control<Image>("bar", {100, 100}, {10, 10});
    image.setFillAmount(1.7f);
    EXPECT_EQ(image.fillAmount(), 1);
    image.setFillAmount(0.4f);
    // NaN fails every comparison, so clamping alone may let it through; it has to be ignored. The
    // 0.4 set before it would show a fall back to 0 or 1.
    image.setFillAmount(std::nanf(""));
    EXPECT_EQ(image.fillAmount(), 0.4f);
}

} // namespace
