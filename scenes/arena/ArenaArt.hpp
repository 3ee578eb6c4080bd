#pragma once

#include "engine/math/Color.hpp"
#include "engine/render/Sprite.hpp"

// The arena's pictures and colours. Tiles are drawn for a rectangle of 1.25 x 2 units (one cell
// of a row) with a small gap around them, so rows read as separate tiles.
namespace scenes::arena {

inline constexpr engine::Color background = engine::Color::hex(0xDCE7F5); // between the tiles
inline constexpr engine::Color column = engine::Color::hex(0x163E73);     // beside the playing column
inline constexpr engine::Color hudPill = engine::Color::hex(0x0E2A47, 220);

// A light tile: white, so that a tint (red for a miss, blue for a revived row) shows as itself.
engine::Sprite lightTile();
// A dark tile: deep police blue with a soft sheen; a tap halves it to navy.
engine::Sprite darkTile();
// The mark on a missed light tile: a white cross in a ring, for a square.
engine::Sprite missMark();
// A rounded rectangle of `size` canvas units in plain white, for pictures that are tinted.
engine::Sprite whiteBox(const char* name, float width, float height);

} // namespace scenes::arena
