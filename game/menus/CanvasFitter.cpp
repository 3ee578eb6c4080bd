/*
 * Picks the screen side the canvas scales by, comparing the screen's aspect ratio with that of the
 * reference resolution.
 */
#include "game/menus/CanvasFitter.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"

namespace game {

void CanvasFitter::fit() {
    auto* canvas = gameObject().getComponent<engine::Canvas>();
    const engine::Screen& screen = engine().screen();
    if (!canvas || screen.width <= 0 || screen.height <= 0)
        return;
    const engine::Vector2 reference = canvas->referenceResolution();
    const float screenAspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    // A 1080 x 1920 reference gives 0.5625: a 1080 x 2400 screen (0.45) matches width, a 1920 x
    // 1080 one (1.78) matches height.
    const bool narrower = screenAspect < reference.x / reference.y;
    canvas->setMatchWidthOrHeight(narrower ? 0.0f : 1.0f);
}

} // namespace game
