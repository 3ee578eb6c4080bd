#pragma once

#include "engine/math/Color.hpp"
#include "scenes/common/Palette.hpp"

// The colours of a patrol day. The town is seen from above at dusk: dark asphalt with white lane
// marks, pale roofs, and the game's police blue, red and gold for everything the player acts on,
// so the car, the violators and the controls stand out from the streets at a glance. The screen
// controls share the menu's palette (scenes/common/Palette.hpp), and the police colours here are
// the menu's own, so the game has one blue, one red and one gold.
namespace scenes::patrol::colors {

using engine::Color;

inline constexpr Color night = Color::hex(0x13233A); // beyond the town's edge
inline constexpr Color asphalt = Color::hex(0x3A4350);
inline constexpr Color asphaltEdge = Color::hex(0x2E3540);
inline constexpr Color pavement = Color::hex(0x8E9AA8);
inline constexpr Color laneMark = Color::hex(0xF1F5FA);
inline constexpr Color crossing = Color::hex(0xDCE3EC);

inline constexpr Color roofSand = Color::hex(0xE8D5B7);
inline constexpr Color roofSky = Color::hex(0xC9D8E8);
inline constexpr Color roofRose = Color::hex(0xD9C2C9);
inline constexpr Color roofSage = Color::hex(0xC8DCC4);
inline constexpr Color roofShade = Color::hex(0x0B1F3A, 70);
inline constexpr Color rooftopUnit = Color::hex(0x7D8794);
inline constexpr Color kiosk = palette::calmTeal;
inline constexpr Color kioskDark = Color::hex(0x1D7F74);

inline constexpr Color policeBlue = palette::policeBlue;
inline constexpr Color policeBlueDark = palette::policeBlueDark;
inline constexpr Color policeRed = palette::policeRed;
inline constexpr Color badgeGold = palette::badgeGold;
inline constexpr Color white = Color::hex(0xFFFFFF);
inline constexpr Color glass = Color::hex(0x1B2735);
inline constexpr Color tyre = Color::hex(0x15191F);

inline constexpr Color skin = Color::hex(0xE9B48A);
inline constexpr Color skinDark = Color::hex(0xA56E4B);
inline constexpr Color hair = Color::hex(0x3B2A20);
inline constexpr Color violatorMark = Color::hex(0xFF5A5F); // the ring that says "catch me"

inline constexpr Color virus = Color::hex(0x6BCB3B);
inline constexpr Color virusDark = Color::hex(0x3F8A1F);
inline constexpr Color blastZone = Color::hex(0xE63946, 60);
inline constexpr Color shield = Color::hex(0x8EC5FF, 90);
inline constexpr Color shieldEdge = Color::hex(0xCFE5FF, 200);

inline constexpr Color barrierRed = palette::policeRed;
inline constexpr Color barrierWhite = palette::card;
inline constexpr Color cone = Color::hex(0xFF8A1F);
inline constexpr Color hazardYellow = palette::badgeGold;
inline constexpr Color hazardBlack = Color::hex(0x1B2735);

inline constexpr Color hudBar = Color::hex(0x0E2A47, 215); // behind the countdown and health bar
inline constexpr Color tipBackdrop = Color::hex(0x0E2A47, 170);
inline constexpr Color healthBack = Color::hex(0x0B1F3A);
inline constexpr Color health = Color::hex(0x4CD07D);
inline constexpr Color clockCalm = palette::policeBlue;
inline constexpr Color clockHurry = Color::hex(0xFF8A1F);
inline constexpr Color clockAlarm = palette::policeRed;
inline constexpr Color flicker = Color::hex(0xFF5A5F);
inline constexpr Color dim = Color::hex(0x0B1F3A, 185); // behind the panels

} // namespace scenes::patrol::colors
