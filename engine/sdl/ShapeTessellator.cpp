/*
 * Converts vector shapes into coloured triangles appended to a mesh. A shape first becomes a list
 * of points, which is then either filled by cutting off ears or stroked as a band along the path;
 * lines go straight to the stroke. Both routes drop repeated points first and number their
 * triangles from the mesh's current vertex count, so many shapes can share one mesh. Too few
 * points make either route return before it has added anything.
 */
#include "engine/sdl/ShapeTessellator.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kTiny = 1e-6f;

float cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// The texture coordinate runs downwards while the shape's y runs up, so the point (0.25, 0.75)
// gets (0.25, 0.25). The returned index is what the triangles refer to.
int addVertex(UiMesh& mesh, Vector2 p, Color color) {
    mesh.vertices.push_back({p, {p.x, 1 - p.y}, color});
    return static_cast<int>(mesh.vertices.size()) - 1;
}

void addTriangle(UiMesh& mesh, int a, int b, int c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Consecutive repeats (and a last point that repeats the first) make zero-length edges, which
// have no direction to stroke or clip by.
std::vector<Vector2> withoutRepeats(const std::vector<Vector2>& points, bool closed) {
    // Each point is compared with the last one kept, not with its neighbour, so a run of tiny
    // steps still yields a point once it has moved far enough.
    std::vector<Vector2> kept;
    for (Vector2 p : points)
        if (kept.empty() || (p - kept.back()).lengthSquared() > kTiny * kTiny)
            kept.push_back(p);
    if (closed && kept.size() > 1 && (kept.front() - kept.back()).lengthSquared() <= kTiny * kTiny)
        kept.pop_back();
    return kept;
}

// The shoelace sum: positive when the points run counterclockwise with y up, negative when
// clockwise, and zero when they lie on one line.
float signedArea(const std::vector<Vector2>& points) {
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        area += cross(points[i], points[(i + 1) % points.size()]);
    return area / 2;
}

// Both ends are included, so the result has segments + 1 points.
std::vector<Vector2> arc(Vector2 center, Vector2 radii, float fromDegrees, float toDegrees, int segments) {
    std::vector<Vector2> points;
    for (int i = 0; i <= segments; ++i) {
        const float degrees = fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / segments;
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        points.push_back({center.x + radii.x * std::cos(radians), center.y + radii.y * std::sin(radians)});
    }
    return points;
}

std::vector<Vector2> roundedRectangle(Vector2 lo, Vector2 hi, float radius) {
    // The corners cannot overlap: a 0.4 by 0.2 rectangle asking for radius 0.3 gets 0.1, which
    // makes its short sides half circles.
    radius = std::clamp(radius, 0.0f, std::min(hi.x - lo.x, hi.y - lo.y) / 2);
    if (radius <= kTiny)
        return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    const Vector2 r{radius, radius};
    const int n = ShapeTessellator::cornerSegments;
    std::vector<Vector2> points;
    // The corners go counterclockwise from the bottom right, and the straight sides appear by
    // themselves between the end of one arc and the start of the next.
    for (const auto& corner :
         {arc({hi.x - radius, lo.y + radius}, r, -90, 0, n), arc({hi.x - radius, hi.y - radius}, r, 0, 90, n),
          arc({lo.x + radius, hi.y - radius}, r, 90, 180, n),
          arc({lo.x + radius, lo.y + radius}, r, 180, 270, n)})
        points.insert(points.end(), corner.begin(), corner.end());
    return points;
}

// Expects a counterclockwise triangle; points on an edge count as inside, so an ear that touches
// another corner is refused.
bool insideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

// Ear clipping: a simple polygon, convex or not, in either winding. A polygon that crosses
// itself runs out of ears; what is left is then closed with a fan, which at least covers it.
void fillPolygon(const std::vector<Vector2>& outline, Color color, UiMesh& mesh) {
    std::vector<Vector2> points = withoutRepeats(outline, true);
    if (points.size() < 3 || std::fabs(signedArea(points)) <= kTiny)
        return;
    // The ear and inside tests both read a left turn as convex, so a clockwise outline is turned
    // round first.
    if (signedArea(points) < 0)
        std::reverse(points.begin(), points.end());
    const int base = static_cast<int>(mesh.vertices.size());
    for (Vector2 p : points)
        addVertex(mesh, p, color);

    // The corners not yet cut off, as positions in points; adding base turns them into mesh
    // indices.
    std::vector<int> open(points.size());
    for (std::size_t i = 0; i < open.size(); ++i)
        open[i] = static_cast<int>(i);
    // A corner is an ear when it turns left and no other remaining corner lies in the triangle it
    // makes with its neighbours.
    auto isEar = [&](std::size_t i) {
        const std::size_t n = open.size();
        const Vector2 a = points[open[(i + n - 1) % n]], b = points[open[i]], c = points[open[(i + 1) % n]];
        if (cross(b - a, c - b) <= 0)
            return false; // a reflex corner
        for (int other : open)
            if (other != open[(i + n - 1) % n] && other != open[i] && other != open[(i + 1) % n] &&
                insideTriangle(points[other], a, b, c))
                return false;
        return true;
    };
    // Each round removes one corner or stops, so the loop must end. A pentagon loses two ears here
    // and leaves one triangle for the fan below, three in all.
    while (open.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < open.size() && !clipped; ++i) {
            if (!isEar(i))
                continue;
            const std::size_t n = open.size();
            addTriangle(mesh, base + open[(i + n - 1) % n], base + open[i], base + open[(i + 1) % n]);
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped)
            break;
    }
    for (std::size_t i = 1; i + 1 < open.size(); ++i)
        addTriangle(mesh, base + open[0], base + open[i], base + open[i + 1]);
}

// The unit normal to the left of the direction of travel: going along +x gives (0, 1).
Vector2 normalOf(Vector2 from, Vector2 to) {
    const Vector2 d = (to - from).normalized();
    return {-d.y, d.x};
}

// A band `width` wide along the path. At a corner both edges meet at the mitre point; a very
// sharp corner would send it far away, so the mitre is held to a few half-widths.
void strokePath(const std::vector<Vector2>& path, bool closed, float width, Color color, UiMesh& mesh) {
    const std::vector<Vector2> points = withoutRepeats(path, closed);
    const std::size_t n = points.size();
    if (n < 2 || width <= 0)
        return;
    const float half = width / 2;
    const int base = static_cast<int>(mesh.vertices.size());
    for (std::size_t i = 0; i < n; ++i) {
        // An open path has just one edge at each end, so the missing normal stays zero and the sum
        // below is the other edge's normal, giving a square-cut end.
        const bool hasBefore = closed || i > 0, hasAfter = closed || i + 1 < n;
        const Vector2 before = hasBefore ? normalOf(points[(i + n - 1) % n], points[i]) : Vector2{};
        const Vector2 after = hasAfter ? normalOf(points[i], points[(i + 1) % n]) : Vector2{};
        Vector2 offset = hasBefore && hasAfter ? (before + after).normalized() : before + after;
        const float along = Vector2::dot(offset, hasAfter ? after : before);
        // Dividing by the cosine of half the turn keeps both edges at full width. At a right angle
        // along is 0.707, so the corner lies 1.41 half-widths out; the floor of 0.35 stops it at
        // about 2.86.
        offset = offset * (half / std::max(along, 0.35f));
        addVertex(mesh, points[i] + offset, color);
        addVertex(mesh, points[i] - offset, color);
    }
    const std::size_t edges = closed ? n : n - 1;
    for (std::size_t i = 0; i < edges; ++i) {
        // Point i owns vertices 2i and 2i + 1, one on each side of the path, and the remainder
        // leads a closed path's last edge back to the first pair.
        const int a = base + static_cast<int>(2 * i), b = base + static_cast<int>(2 * ((i + 1) % n));
        addTriangle(mesh, a, a + 1, b + 1);
        addTriangle(mesh, a, b + 1, b);
    }
}

} // namespace

std::vector<Vector2> ShapeTessellator::outline(const SpriteShape& shape) {
    switch (shape.kind) {
    case SpriteShape::Kind::Rectangle:
        return roundedRectangle(shape.min, shape.max, 0);
    case SpriteShape::Kind::RoundedRectangle:
        return roundedRectangle(shape.min, shape.max, shape.radius);
    case SpriteShape::Kind::Circle: {
        if (shape.radius <= 0)
            return {};
        std::vector<Vector2> points = arc(shape.center, {shape.radius, shape.radius}, 0, 360, circleSegments);
        points.pop_back(); // the last point of a full turn is the first
        return points;
    }
    case SpriteShape::Kind::Polygon:
        return shape.points;
    case SpriteShape::Kind::Line:
        break;
    }
    return {};
}

// An unfilled shape is stroked as a closed path, while a line stays open and has no outline to ask
// for.
void ShapeTessellator::append(const SpriteShape& shape, UiMesh& mesh) {
    if (shape.kind == SpriteShape::Kind::Line) {
        strokePath(shape.points, false, shape.lineWidth, shape.color, mesh);
        return;
    }
    const std::vector<Vector2> points = outline(shape);
    if (shape.filled)
        fillPolygon(points, shape.color, mesh);
    else
        strokePath(points, true, shape.lineWidth, shape.color, mesh);
}

UiMesh ShapeTessellator::tessellate(const std::vector<SpriteShape>& shapes) {
    UiMesh mesh;
    for (const SpriteShape& shape : shapes)
        append(shape, mesh);
    return mesh;
}

} // namespace engine
