/*
 * Turns the scene's sprite renderers and lights into the plain values of one RenderFrame. Each
 * shown sprite is placed in the world, projected through a single snapshot of the camera's view
 * and tested against the screen, and the survivors are then sorted for drawing. Lights follow
 * through the same snapshot, without sorting or culling. Nothing is kept between calls, so every
 * frame is built from the components' current state.
 */
#include "engine/render/RenderQueue.hpp"

#include "engine/camera/Camera.hpp"
#include "engine/core/Engine.hpp"

#include <algorithm>

namespace engine {

namespace {

bool shown(const SpriteRenderer& r) {
    return r.enabled() && r.visible && !r.sprite.empty();
}

// True when no part of the quad can reach the screen: all of it in front of the near plane,
// beyond the far plane, or off one side of the screen. A quad that crosses the near plane is
// kept; clipping it is the back end's business.
bool outOfView(const CameraView& view, const std::array<Vector3, 4>& projected) {
    const auto& lens = view.lens();
    const auto all = [&](auto pred) { return std::all_of(projected.begin(), projected.end(), pred); };
    // Each test needs all four corners on the same side, so a quad that spans the whole depth
    // range or the whole screen is kept.
    if (all([&](Vector3 p) { return p.z < lens.nearClip; }) ||
        all([&](Vector3 p) { return p.z > lens.farClip; }))
        return true;
    // With a corner at or behind the camera the projected x and y say nothing reliable about the
    // sides, so the quad is kept.
    if (!all([&](Vector3 p) { return p.z > 0; }))
        return false;
    const Vector2 screen = view.screenSize();
    // Corners at x = -50 and x = screen.x + 50 fail both horizontal tests, since the sprite
    // between them may cover the screen.
    return all([](Vector3 p) { return p.x < 0; }) || all([&](Vector3 p) { return p.x > screen.x; }) ||
           all([](Vector3 p) { return p.y < 0; }) || all([&](Vector3 p) { return p.y > screen.y; });
}

// Also hands back the projected corners with their depth in z, which the draw's 2D screenCorners
// drop and outOfView needs.
RenderFrame::SpriteDraw drawOf(SpriteRenderer& r, const CameraView& view, double unscaledTime,
                               std::array<Vector3, 4>& projected) {
    RenderFrame::SpriteDraw draw;
    draw.renderer = Handle<SpriteRenderer>(r);
    draw.sprite = r.sprite;
    draw.color = r.drawColor();
    draw.unitToWorld = r.unitToWorld();
    for (int i = 0; i < 4; ++i) {
        // i = 0, 1, 2, 3 gives (0,0), (1,0), (1,1), (0,1), the corner order RenderFrame promises.
        draw.worldCorners[i] = draw.unitToWorld.transformPoint(
            {static_cast<float>(i == 1 || i == 2), static_cast<float>(i >= 2), 0});
        projected[i] = view.worldToScreenPoint(draw.worldCorners[i]);
        draw.screenCorners[i] = projected[i].xy();
    }
    draw.sortingLayer = r.sortingLayer;
    draw.sortingOrder = r.sortingOrder;
    // Without a material the strength keeps its default 0, which means no highlight.
    if (const auto& material = r.sharedMaterial) {
        draw.highlightColor = material->highlight.color;
        draw.highlightStrength = material->highlightStrength(unscaledTime);
    }
    return draw;
}

RenderFrame::LightDraw drawOf(Light2D& light, const CameraView& view) {
    RenderFrame::LightDraw draw;
    draw.light = Handle<Light2D>(light);
    draw.type = light.type;
    draw.position = light.transform().position();
    draw.screenPosition = view.worldToScreenPoint(draw.position).xy();
    draw.color = light.color;
    draw.intensity = light.intensity;
    draw.innerRadius = light.innerRadius;
    draw.outerRadius = light.outerRadius;
    draw.falloffIntensity = light.falloffIntensity;
    return draw;
}

} // namespace

RenderFrame RenderQueue::collect(Engine& engine) {
    if (const Camera* camera = Camera::main(engine))
        return collect(engine, *camera);
    // No main camera: the frame's camera stays empty and its lists too, but it still carries the
    // time.
    RenderFrame frame;
    frame.unscaledTime = engine.time().unscaledTime;
    return frame;
}

RenderFrame RenderQueue::collect(Engine& engine, const Camera& camera) {
    RenderFrame frame;
    frame.unscaledTime = engine.time().unscaledTime;
    const CameraView view = camera.view();
    frame.camera = view;
    frame.background = camera.backgroundColor;

    // findObjectsOfType lists components in creation order, and the stable sort keeps it among
    // equal keys: that is the creation-order tie-break.
    std::array<Vector3, 4> projected;
    for (SpriteRenderer* r : engine.findObjectsOfType<SpriteRenderer>()) {
        // Skipped before the view test, so culled counts only sprites that would have been drawn
        // had they been in view.
        if (!shown(*r))
            continue;
        RenderFrame::SpriteDraw draw = drawOf(*r, view, frame.unscaledTime, projected);
        if (outOfView(view, projected))
            ++frame.culled;
        else
            frame.sprites.push_back(std::move(draw));
    }
    std::stable_sort(frame.sprites.begin(), frame.sprites.end(), [](const auto& a, const auto& b) {
        // The order counts only within one layer: layer 0 with order 99 is still drawn before
        // layer 1 with order 0.
        return a.sortingLayer != b.sortingLayer ? a.sortingLayer < b.sortingLayer
                                                : a.sortingOrder < b.sortingOrder;
    });

    for (Light2D* light : engine.findObjectsOfType<Light2D>())
        if (light->enabled())
            frame.lights.push_back(drawOf(*light, view));
    return frame;
}

} // namespace engine
