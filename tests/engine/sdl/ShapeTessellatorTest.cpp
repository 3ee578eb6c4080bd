/*
 * Checks triangle meshes by the area they cover, so the tests do not depend on how a shape is cut
 * into triangles. The first test tessellates single shapes and compares with areas known from
 * geometry. The second cuts such meshes to an image's fill mesh with SdlUiPainter::clipToFill and
 * measures what is left.
 */
#include "engine/sdl/ShapeTessellator.hpp"

#include "engine/sdl/SdlUiPainter.hpp"
#include "engine/ui/FillGeometry.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace engine;

namespace {

// The area the triangles cover, each counted as it stands: triangles that overlap or fold over
// (a concave polygon filled as a fan) count twice and show up as too much area.
float coveredArea(const UiMesh& mesh) {
    float area = 0;
    // Three indices make a triangle. Adding 2 to i, rather than subtracting from the size, keeps
    // an empty mesh from wrapping below zero, and its area is 0.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector2 a = mesh.vertices[static_cast<std::size_t>(mesh.indices[i])].position;
        const Vector2 b = mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 1])].position;
        const Vector2 c = mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 2])].position;
        // Half the cross product of two edges is the triangle's area. The absolute value is taken
        // for each triangle, so opposite windings add up where they would otherwise cancel and
        // hide an overlap.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
}

constexpr float pi = std::numbers::pi_v<float>;
const Color ink = Color::white();
// An L whose first corner cannot see the whole outline: a fan from it would cover the notch.
const std::vector<Vector2> ell{{1, 0.4f}, {0.4f, 0.4f}, {0.4f, 1}, {0, 1}, {0, 0}, {1, 0}};

TEST(ShapeTessellatorTest, EveryShapeCoversItsAreaOnce) {
    struct Case {
        const char* name;
        SpriteShape shape;
        float area;
        float tolerance;
    };
    // The L is a unit square less a 0.6 x 0.6 notch: 1 - 0.36 = 0.64. A rounded corner loses its
    // 0.2 x 0.2 square less a quarter circle, and a radius of 3 is cut to 0.5, which leaves a
    // circle. The outline lies half on each side of the edge: 1.1 squared less 0.9 squared is 0.4.
    // The polyline's repeated last point adds nothing to 2 x 0.1. Curves get wider tolerances
    // because straight edges only approximate them.
    const Case cases[] = {
        {"rectangle", SpriteShape::rect({0, 0}, {1, 0.5f}, ink), 0.5f, 1e-5f},
        {"rounded rectangle", SpriteShape::roundedRect({0, 0}, {1, 1}, 0.2f, ink), 1 - (4 - pi) * 0.04f,
         2e-3f},
        {"corner radius beyond the size", SpriteShape::roundedRect({0, 0}, {1, 1}, 3, ink), pi / 4, 5e-3f},
        {"circle", SpriteShape::circle({0.5f, 0.5f}, 0.5f, ink), pi / 4, 3e-3f},
        {"concave polygon", SpriteShape::polygon(ell, ink), 0.64f, 1e-5f},
        {"clockwise concave polygon", SpriteShape::polygon({ell.rbegin(), ell.rend()}, ink), 0.64f, 1e-5f},
        {"outlined rectangle", SpriteShape::rect({0, 0}, {1, 1}, ink).outlined(0.1f), 1.21f - 0.81f, 1e-4f},
        {"line", SpriteShape::line({0, 0.5f}, {1, 0.5f}, 0.1f, ink), 0.1f, 1e-5f},
        {"mitred polyline", SpriteShape::polyline({{0, 0}, {1, 0}, {1, 1}, {1, 1}}, 0.1f, ink), 0.2f, 1e-4f},
        {"polygon of two points", SpriteShape::polygon({{0, 0}, {1, 1}}, ink), 0, 0},
        {"circle of no size", SpriteShape::circle({0.5f, 0.5f}, 0, ink), 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(coveredArea(ShapeTessellator::tessellate({c.shape})), c.area, c.tolerance) << c.name;
}

TEST(ShapeTessellatorTest, ShapePicturesAreCutToTheFilledPartOfAnImage) {
    const UiMesh square = ShapeTessellator::tessellate({SpriteShape::rect({0, 0}, {1, 1}, ink)});
    const UiMesh disc = ShapeTessellator::tessellate({SpriteShape::circle({0.5f, 0.5f}, 0.5f, ink)});
    // Half of the mesh's own area, not pi / 8, so the error of the disc's straight edges does not
    // use up the small tolerance below.
    const float halfDisc = coveredArea(disc) / 2;
    struct Case {
        const char* name;
        const UiMesh& shapes;
        UiMesh fill;
        float area;
    };
    // An eighth of a turn from the middle of the left side ends at a corner of the square. It
    // sweeps a triangle with two sides of 0.5, whose area is 0.125.
    const Case cases[] = {
        {"square, a quarter turn", square, FillGeometry::radial360(0.25f, FillOrigin::Top, true), 0.25f},
        {"square, to the first corner", square, FillGeometry::radial360(0.125f, FillOrigin::Left, false),
         0.125f},
        {"disc, half a turn", disc, FillGeometry::radial360(0.5f, FillOrigin::Bottom, true), halfDisc},
        {"disc, left half", disc,
         FillGeometry::unitMesh(FillMethod::Horizontal, FillOrigin::Left, 0.5f, true), halfDisc},
        {"nothing filled", disc, FillGeometry::radial360(0, FillOrigin::Top, true), 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(coveredArea(SdlUiPainter::clipToFill(c.shapes, c.fill)), c.area, 1e-4f) << c.name;
}

} // namespace
