#pragma once

#include "engine/math/Color.hpp"

// The colours of the menu screens: calm blues with a police accent (the red and blue of a light
// bar, a gold badge), dark navy text on light cards and white text on blue, so that every label
// stays readable for a young player on a small screen.
namespace scenes::palette {

using engine::Color;

inline constexpr Color skyTop = Color::hex(0x163E73);
inline constexpr Color skyMiddle = Color::hex(0x2462A8);
inline constexpr Color skyBottom = Color::hex(0x4C8FD6);
inline constexpr Color skyGlow = Color::hex(0x8EC5FF);

inline constexpr Color cityFar = Color::hex(0x2B5C99);
inline constexpr Color cityNear = Color::hex(0x173B6B);
inline constexpr Color windowLight = Color::hex(0xFFE08A);
inline constexpr Color road = Color::hex(0x2A3442);
inline constexpr Color roadMark = Color::hex(0xF1F5FA);

inline constexpr Color card = Color::hex(0xF4F8FF);
inline constexpr Color cardEdge = Color::hex(0xC9DAF2);
inline constexpr Color shadow = Color::hex(0x0B1F3A, 90);

inline constexpr Color ink = Color::hex(0x0E2A47);     // text on light
inline constexpr Color inkSoft = Color::hex(0x4A6485); // secondary text on light
inline constexpr Color onBlue = Color::hex(0xFFFFFF);  // text on blue
inline constexpr Color onBlueSoft = Color::hex(0xCFE5FF);

inline constexpr Color policeBlue = Color::hex(0x2F6FD0);
inline constexpr Color policeBlueDark = Color::hex(0x1E4E9C);
inline constexpr Color policeRed = Color::hex(0xE63946);
inline constexpr Color badgeGold = Color::hex(0xFFC43D);
inline constexpr Color badgeGoldDark = Color::hex(0xD99A1E);
inline constexpr Color calmTeal = Color::hex(0x2BB3A3);

inline constexpr Color lockCover = Color::hex(0x0E2A47, 150);
inline constexpr Color overlay = Color::hex(0x0E2A47);

} // namespace scenes::palette
