#pragma once

#include "engine/math/Vector2.hpp"

// Where the lab's parts sit, in canvas units of the 1080 x 1920 portrait reference: a bar at the
// top (the way back, the title, coins, cure and the myth deck), the grid of cards in the middle, and
// the dock at the bottom that shows what the lab is doing. Everything stays in the reference's
// column, so a landscape window shows the same lab with the lab's wall beside it.
namespace scenes::research::layout {

using engine::Vector2;

inline constexpr float width = 1080;
inline constexpr float topBarHeight = 330;
inline constexpr float dockHeight = 600;
inline constexpr float gridHeight = 1920 - topBarHeight - dockHeight;

inline constexpr Vector2 cardSize{320, 330};
inline constexpr Vector2 cardSpacing{20, 24};
inline constexpr int cardColumns = 3;
inline constexpr float gridPadding = 30;

inline constexpr Vector2 dockCard{1000, 560};
inline constexpr Vector2 answerButton{920, 170};
inline constexpr float answerSpacing = 22;

} // namespace scenes::research::layout
