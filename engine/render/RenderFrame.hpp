#pragma once

#include "engine/camera/CameraView.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Matrix4.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/render/Light2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <array>
#include <optional>
#include <vector>

namespace engine {

// Everything the back end needs to draw one frame of the world, gathered from the scene by
// RenderQueue: plain values, so a back end (or a test) never walks the scene itself.
struct RenderFrame {
    struct SpriteDraw {
        Handle<SpriteRenderer> renderer; // turns false if the renderer is destroyed later
        Sprite sprite;
        Color color;         // tint × material colour
        Matrix4 unitToWorld; // the sprite's unit square into the world
        // The picture's bottom-left, bottom-right, top-right and top-left corners.
        std::array<Vector3, 4> worldCorners;
        std::array<Vector2, 4> screenCorners; // the same, in pixels
        int sortingLayer = 0;
        int sortingOrder = 0;
        Color highlightColor;
        float highlightStrength = 0; // 0: no highlight
    };

    struct LightDraw {
        Handle<Light2D> light;
        Light2D::Type type = Light2D::Type::Point;
        Vector3 position;
        Vector2 screenPosition;
        Color color;
        float intensity = 1;
        float innerRadius = 0;
        float outerRadius = 1;
        float falloffIntensity = 0.5f;
    };

    std::optional<CameraView> camera; // none: the scene has no camera, so no world to draw
    Color background = Color::black();
    std::vector<SpriteDraw> sprites; // back to front
    std::vector<LightDraw> lights;   // in creation order
    int culled = 0;                  // sprites left out because they lie out of view
    double unscaledTime = 0;
};

} // namespace engine
