#pragma once

#include "engine/math/Color.hpp"
#include "scenes/common/Palette.hpp"

// The colours of the research lab: a calm night-blue lab with teal light, the menu's cards and
// buttons for everything the player reads and presses, and one pair of colours per difficulty
// (green, amber, rose) so a card's difficulty reads at a glance, beside its word.
namespace scenes::research::colors {

using engine::Color;

inline constexpr Color labTop = Color::hex(0x0F2340);
inline constexpr Color labBottom = Color::hex(0x15506B);
inline constexpr Color labGlow = Color::hex(0x2BB3A3, 40);
inline constexpr Color strand = Color::hex(0x8EC5FF, 36);

inline constexpr Color easy = Color::hex(0x2BB37A);
inline constexpr Color easyLight = Color::hex(0x9BE7BE);
inline constexpr Color medium = Color::hex(0xE8962E);
inline constexpr Color mediumLight = Color::hex(0xFFD38A);
inline constexpr Color hard = Color::hex(0xD9486B);
inline constexpr Color hardLight = Color::hex(0xF7A8BA);

inline constexpr Color solved = Color::hex(0x2BB37A);
inline constexpr Color myth = palette::policeRed;
inline constexpr Color fact = Color::hex(0x2BB37A);
inline constexpr Color potionGlass = Color::hex(0xE8F3FF);
inline constexpr Color potion = Color::hex(0x2BB3A3);
inline constexpr Color dim = Color::hex(0x08162A, 200);
inline constexpr Color lockCover = Color::hex(0x0E2A47, 170);
inline constexpr Color flicker = palette::policeRed;
inline constexpr Color tooExpensive = Color::hex(0xB3261E);

} // namespace scenes::research::colors
