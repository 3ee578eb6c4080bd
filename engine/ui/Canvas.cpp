/*
 * Converts between screen pixels and canvas units, and registers the canvas with the UiSystem
 * while it is enabled. Scale and size are worked out from the current screen on each call, so a
 * resize needs no notice here.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void Canvas::setReferenceResolution(Vector2 reference) {
    reference_ = {std::max(reference.x, 1.0f), std::max(reference.y, 1.0f)};
}

void Canvas::setMatchWidthOrHeight(float match) {
    match_ = std::isfinite(match) ? std::clamp(match, 0.0f, 1.0f) : 0.5f;
}

// On a screen twice the reference width and of equal height, the logs are 1 and 0: match 0 gives
// scale 2, match 1 gives 1, and 0.5 gives about 1.41.
float Canvas::scaleFactorFor(Vector2 screen, Vector2 reference, float match) {
    // A window being created or minimised may report 0 x 0; keep the scale finite and positive.
    const float logWidth = std::log2(std::max(screen.x, 1.0f) / std::max(reference.x, 1.0f));
    const float logHeight = std::log2(std::max(screen.y, 1.0f) / std::max(reference.y, 1.0f));
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vector2 Canvas::screenSize() const {
    const Screen& screen = engine().screen();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

float Canvas::scaleFactor() const {
    return scaleFactorFor(screenSize(), reference_, match_);
}

Vector2 Canvas::size() const {
    return screenSize() / scaleFactor();
}

Vector2 Canvas::canvasToScreen(Vector2 p) const {
    const float scale = scaleFactor();
    // The flip uses the height in pixels, so y is scaled first; screenToCanvas() undoes the steps
    // in reverse order.
    return {p.x * scale, screenSize().y - p.y * scale};
}

Vector2 Canvas::screenToCanvas(Vector2 p) const {
    const float scale = scaleFactor();
    return {p.x / scale, (screenSize().y - p.y) / scale};
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent so that the canvas doesn't find itself.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().getComponent<Canvas>())
            return false;
    return true;
}

void Canvas::awake() {
    RectTransform::of(gameObject());
}
void Canvas::onEnable() {
    UiSystem::of(engine()).addCanvas(*this);
}
void Canvas::onDisable() {
    // A plain lookup that may find nothing, in which case there is no list to leave.
    if (auto* ui = engine().system<UiSystem>())
        ui->removeCanvas(*this);
}

} // namespace engine
