/*
 * Projects a world point through the main camera and puts the label's pivot there; the backdrop is
 * matched to the text first, so that happens even with no camera or target.
 */
#include "engine/ui/WorldLabel.hpp"

#include "engine/camera/Camera.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

void WorldLabel::lateUpdate() {
    if (backdrop)
        backdrop->setEnabled(text && text->enabled());
    engine::Camera* camera = engine::Camera::main(engine());
    if (!camera || !target)
        return;
    const engine::Vector3 screen = camera->worldToScreenPoint(target->transform().position() + offset);
    engine::RectTransform::of(gameObject()).placePivotAtScreenPoint(screen.xy());
    if (designViewSize > 0 && camera->orthographicSize > 0) {
        // A design size of 5 seen at an orthographic size of 10 gives 0.5: twice the view, half
        // the label.
        const float zoom = designViewSize / camera->orthographicSize;
        transform().setLocalScale({zoom, zoom, 1});
    }
}

} // namespace engine
