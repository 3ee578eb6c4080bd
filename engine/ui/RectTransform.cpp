/*
 * Resolves anchors, pivot and size delta into rectangles and matrices. Each query walks up to the
 * nearest parent rectangle or root canvas and recurses from there, so results follow the current
 * hierarchy without a cached layout. Local space has its origin at the pivot with y up, canvas
 * space is shared by the rectangles under one root, and screen space has y down. The anchored
 * position is stored as the Transform's local x and y, so moving either moves both.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Vector2 times(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

// What a rectangle is placed against: a top-level canvas, another rectangle, or (outside every
// canvas) the screen.
struct ParentLink {
    const Canvas* canvas = nullptr;
    const RectTransform* rect = nullptr;
};

ParentLink parentLink(const Transform& transform) {
    // The nearest match wins. Ancestors with neither component are skipped, so their own position
    // and scale have no effect, and a nested canvas counts through its RectTransform.
    for (const Transform* t = transform.parent(); t; t = t->parent()) {
        const GameObject& object = t->gameObject();
        if (const auto* canvas = object.getComponent<Canvas>(); canvas && canvas->isRootCanvas())
            return {canvas, nullptr};
        if (const auto* rect = object.getComponent<RectTransform>())
            return {nullptr, rect};
    }
    return {};
}

UiRect screenAsRect(const Engine& engine) {
    return {0, 0, static_cast<float>(engine.screen().width), static_cast<float>(engine.screen().height)};
}

UiRect parentRect(const ParentLink& link, const Engine& engine) {
    if (link.canvas)
        return link.canvas->rect();
    if (link.rect)
        return link.rect->rect();
    return screenAsRect(engine);
}

Matrix4 parentToCanvas(const ParentLink& link) {
    // A root canvas or the screen is already canvas space, so only a parent rectangle adds a
    // matrix.
    return link.rect ? link.rect->localToCanvas() : Matrix4::identity();
}

// Where the anchors put the pivot before the anchored position is added, in the parent's space.
Vector2 anchorReference(const UiRect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
    // For a parent from -50 to 50, anchors 0.25 and 0.75 give -25 and 25, and a pivot of 0.5 lands
    // on 0.
    const Vector2 low = parent.min() + times(anchorMin, parent.size());
    const Vector2 high = parent.min() + times(anchorMax, parent.size());
    return low + times(high - low, pivot);
}

} // namespace

RectTransform& RectTransform::of(GameObject& object) {
    if (auto* rect = object.getComponent<RectTransform>())
        return *rect;
    // Asking is enough to create the component, so callers that must not add one use getComponent.
    return object.addComponent<RectTransform>();
}

Vector2 RectTransform::anchoredPosition() const {
    return transform().localPosition().xy();
}

void RectTransform::setAnchoredPosition(Vector2 position) {
    // The depth is kept, as it is not part of the 2D layout.
    transform().setLocalPosition({position.x, position.y, transform().localPosition().z});
}

void RectTransform::setSize(Vector2 size) {
    const UiRect parent = parentRect(parentLink(transform()), engine());
    // Stores what the anchors do not already cover: a width of 300 with anchors spanning an 800
    // wide parent becomes -500. A later change of the parent's size therefore changes this size
    // too.
    sizeDelta_ = size - times(anchorMax_ - anchorMin_, parent.size());
}

void RectTransform::stretch(float left, float bottom, float right, float top) {
    setAnchors({0, 0}, {1, 1});
    sizeDelta_ = {-(left + right), -(bottom + top)};
    // The position moves the pivot, so the margins are weighted by it. Left 10 and right 30 with a
    // centred pivot give a size delta of -40 and a position of -10, leaving the left edge 10 in.
    setAnchoredPosition({left - pivot_.x * (left + right), bottom - pivot_.y * (bottom + top)});
}

Canvas* RectTransform::ownRootCanvas() const {
    auto* canvas = gameObject().getComponent<Canvas>();
    return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

UiRect RectTransform::rect() const {
    // A root canvas sets its own rectangle, and its anchors are ignored.
    if (const Canvas* canvas = ownRootCanvas())
        return canvas->rect();
    const UiRect parent = parentRect(parentLink(transform()), engine());
    const Vector2 size = times(anchorMax_ - anchorMin_, parent.size()) + sizeDelta_;
    // A width of 200 with a pivot of 0.25 runs from -50 to 150.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Matrix4 RectTransform::localToCanvas() const {
    if (ownRootCanvas())
        return Matrix4::identity();
    const ParentLink link = parentLink(transform());
    const Vector2 at =
        anchorReference(parentRect(link, engine()), anchorMin_, anchorMax_, pivot_) + anchoredPosition();
    const Vector3 scale = transform().localScale();
    // The parent's matrix goes on the left, so this placement happens in the parent's space. Only
    // the z rotation and the x and y scale are taken, which keeps the rectangle flat.
    return parentToCanvas(link) *
           Matrix4::trs({at.x, at.y, 0}, {0, 0, transform().localEulerAngles().z}, {scale.x, scale.y, 1});
}

std::array<Vector2, 4> RectTransform::canvasCorners() const {
    const UiRect r = rect();
    const Matrix4 m = localToCanvas();
    auto at = [&](float x, float y) { return m.transformPoint({x, y, 0}).xy(); };
    // The order is lower left, upper left, upper right, lower right in local space. Rotation or a
    // negative scale can turn it on screen.
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

std::array<Vector2, 4> RectTransform::screenCorners() const {
    std::array<Vector2, 4> corners = canvasCorners();
    for (Vector2& corner : corners)
        corner = canvasToScreen(corner);
    return corners;
}

namespace {
UiRect bounds(const std::array<Vector2, 4>& corners) {
    // Starting from a real corner avoids a made-up extreme, and a turned rectangle gets the
    // upright box around it.
    Vector2 low = corners[0], high = corners[0];
    for (Vector2 c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}
} // namespace

UiRect RectTransform::canvasRect() const {
    return bounds(canvasCorners());
}
UiRect RectTransform::screenRect() const {
    // The corners are converted before the bounds are taken, because the flip of y swaps which
    // edge is the minimum.
    return bounds(screenCorners());
}

float RectTransform::pixelsPerUnit() const {
    const Canvas* root = canvas();
    // Measures one local unit of height after the scales above it, so rotation does not matter and
    // a different x scale is not seen.
    return localToCanvas().transformDirection({0, 1, 0}).length() * (root ? root->scaleFactor() : 1.0f);
}

std::optional<Vector2> RectTransform::screenToLocal(Vector2 screen) const {
    const Matrix4 m = localToCanvas();
    // An object scaled to zero on an axis has no inverse, so no local point exists and
    // containsScreenPoint() reports a miss.
    const float determinant = m.m[0][0] * m.m[1][1] - m.m[1][0] * m.m[0][1];
    if (!std::isfinite(determinant) || std::fabs(determinant) < 1e-12f)
        return std::nullopt;
    return m.inverseAffine().transformPoint(screenToCanvas(screen)).xy();
}

bool RectTransform::containsScreenPoint(Vector2 screen) const {
    const auto local = screenToLocal(screen);
    return local && rect().contains(*local);
}

void RectTransform::placePivotAtScreenPoint(Vector2 screen) {
    const ParentLink link = parentLink(transform());
    // Uses the parent's matrix, not this object's own, because the anchored position is measured
    // in the parent's space. Subtracting the anchor reference undoes what localToCanvas() adds.
    const Vector2 inParent = parentToCanvas(link).inverseAffine().transformPoint(screenToCanvas(screen)).xy();
    setAnchoredPosition(inParent -
                        anchorReference(parentRect(link, engine()), anchorMin_, anchorMax_, pivot_));
}

Vector2 RectTransform::canvasToScreen(Vector2 p) const {
    if (const Canvas* root = canvas())
        return root->canvasToScreen(p);
    return {p.x, static_cast<float>(engine().screen().height) - p.y};
}

Vector2 RectTransform::screenToCanvas(Vector2 p) const {
    if (const Canvas* root = canvas())
        return root->screenToCanvas(p);
    return {p.x, static_cast<float>(engine().screen().height) - p.y};
}

Canvas* RectTransform::canvas() const {
    Canvas* top = nullptr;
    // The walk starts at the object itself and goes on past the first canvas, so the outermost one
    // is returned.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject().getComponent<Canvas>())
            top = canvas;
    return top;
}

} // namespace engine
