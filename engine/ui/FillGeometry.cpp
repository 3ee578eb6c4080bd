#include "engine/ui/FillGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

UiVertex unitVertex(Vector2 p) {
    return {p, {p.x, 1 - p.y}, Color::white()};
}

// Where a ray from the centre of the unit square at `degrees` (0 = right, counter-clockwise)
// leaves the square.
Vector2 edgePoint(double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const double dx = std::cos(radians), dy = std::sin(radians);
    const double reach = 0.5 / std::max(std::fabs(dx), std::fabs(dy));
    return {static_cast<float>(0.5 + dx * reach), static_cast<float>(0.5 + dy * reach)};
}

double startAngle(FillOrigin origin) {
    switch (origin) {
    case FillOrigin::Right:
        return 0;
    case FillOrigin::Top:
        return 90;
    case FillOrigin::Left:
        return 180;
    case FillOrigin::Bottom:
        break;
    }
    return 270;
}

float clamp01(float amount) {
    return std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

} // namespace

UiMesh FillGeometry::quad(Vector2 min, Vector2 max) {
    UiMesh mesh;
    mesh.vertices = {unitVertex(min), unitVertex({max.x, min.y}), unitVertex(max),
                     unitVertex({min.x, max.y})};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

UiMesh FillGeometry::radial360(float amount, FillOrigin origin, bool clockwise) {
    amount = clamp01(amount);
    if (amount <= 0)
        return {};
    // Angles in the square's own y-up sense: clockwise on screen is decreasing angle.
    const double direction = clockwise ? -1 : 1;
    const double start = startAngle(origin);
    const double sweep = amount * 360.0;

    UiMesh mesh;
    mesh.vertices.push_back(unitVertex({0.5f, 0.5f}));
    mesh.vertices.push_back(unitVertex(edgePoint(start)));
    // Every sweep starts in the middle of an edge, so the corners it passes lie 45, 135, 225 and
    // 315 degrees along it.
    for (double travelled = 45; travelled < sweep; travelled += 90)
        mesh.vertices.push_back(unitVertex(edgePoint(start + direction * travelled)));
    mesh.vertices.push_back(unitVertex(edgePoint(start + direction * sweep)));

    for (int i = 1; i + 1 < static_cast<int>(mesh.vertices.size()); ++i) {
        // Every triangle winds counter-clockwise in the unit square, whichever way the sweep goes.
        if (clockwise)
            mesh.indices.insert(mesh.indices.end(), {0, i + 1, i});
        else
            mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
    }
    return mesh;
}

UiMesh FillGeometry::unitMesh(FillMethod method, FillOrigin origin, float amount, bool clockwise) {
    const float a = clamp01(amount);
    switch (method) {
    case FillMethod::None:
        return quad({0, 0}, {1, 1});
    case FillMethod::Horizontal:
        if (a <= 0)
            return {};
        return origin == FillOrigin::Right ? quad({1 - a, 0}, {1, 1}) : quad({0, 0}, {a, 1});
    case FillMethod::Vertical:
        if (a <= 0)
            return {};
        return origin == FillOrigin::Top ? quad({0, 1 - a}, {1, 1}) : quad({0, 0}, {1, a});
    case FillMethod::Radial360:
        return radial360(a, origin, clockwise);
    }
    return {};
}

} // namespace engine
