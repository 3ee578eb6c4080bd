#pragma once

namespace engine {
class Engine;
class Transform;
} // namespace engine

namespace scenes {

// The picture behind the menu screens: the evening sky over the city, with a road along the
// bottom. It stretches with the canvas.
void buildBackdrop(engine::Engine& engine, engine::Transform& canvas);

// Where a car's wheels touch the backdrop's road, above the bottom edge.
inline constexpr float roadLevel = 62;

} // namespace scenes
