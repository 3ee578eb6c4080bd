/*
 * Projects a mesh's flat triangles through a world matrix and the camera, and appends the result
 * to an output mesh. Each corner is shaded and projected once; triangles wholly in front of the
 * near plane reuse those corners, triangles wholly behind it are dropped, and those that cross it
 * are cut in world space and get new corners.
 */
#include "engine/sdl/WorldProjector.hpp"

#include "engine/sdl/PolygonClip.hpp"

#include <array>
#include <vector>

namespace engine {

namespace {

// A corner kept in world space for cutting. The colour is already shaded, and depth is the z of
// its projected point, compared with the near plane.
struct WorldCorner {
    Vector3 world;
    Vector2 texCoord;
    Color color;
    float depth;
};

WorldCorner lerp(const WorldCorner& a, const WorldCorner& b, float t) {
    return {a.world + (b.world - a.world) * t, a.texCoord + (b.texCoord - a.texCoord) * t,
            Color::lerp(a.color, b.color, t), a.depth + (b.depth - a.depth) * t};
}

} // namespace

Color WorldProjector::Shade::apply(Color corner) const {
    // With flat set, a corner alpha of 0.5 and a shade alpha of 0.5 give 0.25, while the corner's
    // own red, green and blue are ignored.
    if (flat)
        return {color.r, color.g, color.b, corner.a * color.a};
    return {corner.r * color.r, corner.g * color.g, corner.b * color.b, corner.a * color.a};
}

void WorldProjector::project(const UiMesh& unit, const Matrix4& unitToWorld, const Shade& shade,
                             UiMesh& out) const {
    const float nearClip = view_.lens().nearClip;
    std::vector<WorldCorner> corners;
    corners.reserve(unit.vertices.size());
    // The output may already hold other meshes, so indices are shifted by its size at the start.
    // Every corner is appended, even one behind the camera, so that base + index always finds its
    // vertex.
    const int base = static_cast<int>(out.vertices.size());
    for (const UiVertex& v : unit.vertices) {
        const Vector3 world = unitToWorld.transformPoint({v.position.x, v.position.y, 0});
        const Vector3 screen = view_.worldToScreenPoint(world);
        const Color color = shade.apply(v.color);
        corners.push_back({world, v.texCoord, color, screen.z});
        out.vertices.push_back({screen.xy(), v.texCoord, color});
    }

    for (std::size_t i = 0; i + 2 < unit.indices.size(); i += 3) {
        const std::array<int, 3> tri{unit.indices[i], unit.indices[i + 1], unit.indices[i + 2]};
        int inFront = 0;
        for (int index : tri)
            inFront += corners[static_cast<std::size_t>(index)].depth >= nearClip;
        if (inFront == 3) {
            for (int index : tri)
                out.indices.push_back(base + index);
            continue;
        }
        if (inFront == 0)
            continue;
        // Depth is affine in world position, so cutting where it crosses the near plane is exact.
        const std::vector<WorldCorner> kept = clipPolygon(
            std::vector<WorldCorner>{corners[static_cast<std::size_t>(tri[0])],
                                     corners[static_cast<std::size_t>(tri[1])],
                                     corners[static_cast<std::size_t>(tri[2])]},
            [&](const WorldCorner& c) { return c.depth - nearClip; }, lerp);
        const int first = static_cast<int>(out.vertices.size());
        // Cut corners are projected anew from their world position: perspective is not linear on
        // screen, so mixing screen positions would misplace them.
        for (const WorldCorner& c : kept)
            out.vertices.push_back({view_.worldToScreenPoint(c.world).xy(), c.texCoord, c.color});
        // Fans the convex remainder out from its first corner: four corners give (0, 1, 2) and (0,
        // 2, 3), counted from first.
        for (int k = 1; k + 1 < static_cast<int>(kept.size()); ++k)
            out.indices.insert(out.indices.end(), {first, first + k, first + k + 1});
    }
}

} // namespace engine
