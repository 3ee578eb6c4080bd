/*
 * Draws the sky over the whole canvas and then the skyline on top of it, both closed to raycasts
 * so that they do not take a tap meant for a control.
 */
#include "scenes/menu/MenuBackdrop.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "scenes/common/Art.hpp"
#include "scenes/common/Widgets.hpp"

namespace scenes {

namespace {

constexpr engine::Vector2 skylineSize{1080, 520};

} // namespace

void buildBackdrop(engine::Engine& engine, engine::Transform& canvas) {
    engine::GameObject& sky = widgets::makeImage(engine, canvas, "Sky", art::sky(), {0, 0});
    widgets::fill(sky);
    sky.getComponent<engine::Image>()->setRaycastTarget(false);

    engine::GameObject& city =
        widgets::makeImage(engine, canvas, "City", art::skyline(skylineSize), skylineSize);
    auto& rect = engine::RectTransform::of(city);
    // The anchors span the full width, so a size delta of 0 in x means as wide as the canvas,
    // while the height stays 520 from the bottom edge up.
    rect.setAnchors({0, 0}, {1, 0});
    rect.setPivot({0.5f, 0});
    rect.setSizeDelta({0, skylineSize.y});
    rect.setAnchoredPosition({0, 0});
    city.getComponent<engine::Image>()->setRaycastTarget(false);
}

} // namespace scenes
