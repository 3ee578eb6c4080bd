/*
 * Turns the unit-square fill mesh into coloured screen triangles by way of the rectangle, the
 * canvas and the screen.
 */
#include "engine/ui/Image.hpp"

#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::setFillAmount(float amount) {
    // Infinities are ignored as well, instead of being clamped to an end.
    if (std::isfinite(amount))
        fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

UiMesh Image::mesh() const {
    UiMesh mesh = unitMesh();
    const RectTransform& rt = rectTransform();
    const UiRect r = rt.rect();
    const Matrix4 toCanvas = rt.localToCanvas();
    const Color color = drawColor();
    for (UiVertex& v : mesh.vertices) {
        // The rectangle's origin is its pivot, so r.x and r.y are usually negative or zero.
        const Vector3 local{r.x + v.position.x * r.width, r.y + v.position.y * r.height, 0};
        v.position = rt.canvasToScreen(toCanvas.transformPoint(local).xy());
        v.color = color;
    }
    return mesh;
}

} // namespace engine
