/*
 * Converts between world points and pixels using a position and three unit axes taken once from
 * the camera's pose. Both directions share halfHeightAt for their scale, which keeps them inverse
 * to each other. Ground queries build on this: a pixel becomes a ray, the ray is cut with z = 0,
 * and four corner hits give the visible bounds.
 */
#include "engine/camera/CameraView.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kTiny = 1e-6f;

float tanHalfAngle(float degrees) {
    return std::tan(degrees * 0.5f * std::numbers::pi_v<float> / 180.0f);
}

// A screen with no area would divide by zero in every conversion; one pixel keeps it finite.
Vector2 usableScreen(Vector2 size) {
    return {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
}

} // namespace

// Normalizing the axes removes the pose's scale, so dot products with them measure world units.
CameraView::CameraView(const Matrix4& pose, Lens lens, Vector2 screenSize)
    : position_(pose.translationPart()), right_(pose.transformDirection(Vector3::right()).normalized()),
      up_(pose.transformDirection(Vector3::up()).normalized()),
      forward_(pose.transformDirection(Vector3::forward()).normalized()), lens_(lens),
      screen_(usableScreen(screenSize)) {}

CameraView CameraView::at(Vector3 position, Vector3 eulerDegrees, Lens lens, Vector2 screenSize) {
    return {Matrix4::translation(position) * Matrix4::rotationEuler(eulerDegrees), lens, screenSize};
}

float CameraView::halfHeightAt(float depth) const {
    // At 60 degrees and depth 10 the perspective half height is about 5.77. A negative depth gives
    // a negative height, which mirrors points behind the camera.
    return lens_.orthographic ? lens_.orthographicSize : depth * tanHalfAngle(lens_.fieldOfView);
}

Vector3 CameraView::worldToScreenPoint(Vector3 world) const {
    const Vector3 d = world - position_;
    const float depth = Vector3::dot(d, forward_);
    // A point in the camera's own plane has no perspective image; nudging it keeps the numbers
    // finite (and far off screen) instead of producing infinities.
    const float safeDepth = std::fabs(depth) < kTiny ? kTiny : depth;
    // With a half height of 5 on a 600 pixel high screen this is 60 pixels per unit, so a point 2
    // units up lands at y = 300 - 120 = 180.
    const float pixelsPerUnit = screen_.y * 0.5f / halfHeightAt(safeDepth);
    return {screen_.x * 0.5f + Vector3::dot(d, right_) * pixelsPerUnit,
            screen_.y * 0.5f - Vector3::dot(d, up_) * pixelsPerUnit, depth};
}

Vector3 CameraView::screenToWorldPoint(Vector2 screen, float depth) const {
    const float unitsPerPixel = halfHeightAt(depth) / (screen_.y * 0.5f);
    const float x = (screen.x - screen_.x * 0.5f) * unitsPerPixel;
    // Subtracts from the middle because pixel y grows downwards.
    const float y = (screen_.y * 0.5f - screen.y) * unitsPerPixel;
    return position_ + right_ * x + up_ * y + forward_ * depth;
}

Ray CameraView::screenPointToRay(Vector2 screen) const {
    if (lens_.orthographic)
        return {screenToWorldPoint(screen, 0), forward_};
    // Depth 1 is used because at depth 0 every pixel maps to the camera's position, leaving no
    // direction to normalize.
    return {position_, (screenToWorldPoint(screen, 1) - position_).normalized()};
}

std::optional<Vector3> CameraView::screenPointToGroundPlane(Vector2 screen) const {
    const Ray ray = screenPointToRay(screen);
    if (std::fabs(ray.direction.z) < kTiny)
        return std::nullopt;
    // Solves origin.z + t * direction.z = 0; from z = -10 with direction.z = 0.5, t is 20.
    const float t = -ray.origin.z / ray.direction.z;
    if (t < 0)
        return std::nullopt;
    Vector3 hit = ray.pointAt(t);
    // Clears the rounding error left by the multiplication, so the hit lies exactly on the ground.
    hit.z = 0;
    return hit;
}

std::optional<WorldRect> CameraView::visibleGroundRect() const {
    const Vector2 corners[] = {{0, 0}, {screen_.x, 0}, {screen_.x, screen_.y}, {0, screen_.y}};
    std::optional<WorldRect> rect;
    for (Vector2 corner : corners) {
        const auto hit = screenPointToGroundPlane(corner);
        if (!hit)
            return std::nullopt;
        // The first hit starts the rectangle, so it spans only points really seen.
        if (rect)
            rect->include(hit->xy());
        else
            rect = WorldRect::around(hit->xy());
    }
    return rect;
}

} // namespace engine
