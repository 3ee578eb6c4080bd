#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/render/Sprite.hpp"

#include <string>

// The menu's pictures, drawn in code from shapes. A sprite's shapes live in a unit square that is
// stretched to the picture's rectangle, so every picture here is drawn for the size it is shown
// at: corners and wheels stay round on wide rectangles.
namespace scenes::art {

// A rounded rectangle of `size` canvas units with corners of `radius` units.
engine::Sprite roundedBox(const std::string& name, engine::Vector2 size, float radius, engine::Color fill);
// A card: a rounded box with a soft shadow under it and a thin edge.
engine::Sprite card(const std::string& name, engine::Vector2 size, float radius, engine::Color fill,
                    engine::Color edge);
// The sky of the menu screens: bands from deep blue at the top to light blue at the horizon.
engine::Sprite sky();
// A strip of city blocks with lit windows, and a road along its bottom edge.
engine::Sprite skyline(engine::Vector2 size);
// The game's police badge: a gold star on a blue disc, for a square rectangle.
engine::Sprite badge();
// A police car seen from the side, facing right, for a rectangle of policeCarSize's shape.
engine::Sprite policeCar();
inline constexpr engine::Vector2 policeCarSize{440, 200};
// A padlock for a square rectangle.
engine::Sprite padlock();
// The on and off looks of a switch of `size`.
engine::Sprite switchOff(engine::Vector2 size);
engine::Sprite switchOn(engine::Vector2 size);

} // namespace scenes::art
