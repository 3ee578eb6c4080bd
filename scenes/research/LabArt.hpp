#pragma once

#include "engine/render/Sprite.hpp"
#include "game/research/Questions.hpp"

// The lab's pictures, drawn in code. Each is drawn once and shared, so a grid of a thousand cards
// holds each picture once.
namespace scenes::research::labArt {

// The lab's colour, night blue fading to teal, for the whole screen whatever its shape; and the
// wall's light and faint double helix, for the 1080 x 1920 column.
engine::Sprite backdrop();
engine::Sprite wall();
// A DNA rung (two bases joined) in the difficulty's colours, and the two strands it joins, to draw
// behind it. Both for a rectangle of 5 x 2.
engine::Sprite rung(game::Questions::Difficulty difficulty);
engine::Sprite backbones();
// The card's face (for cardSize), its cover while locked, and the glow behind a picked card (drawn
// a little larger than the card, behind it).
engine::Sprite cardFace();
engine::Sprite cardCover();
engine::Sprite cardRing();
// A green disc with a white tick: a solved question. Square.
engine::Sprite tick();
// A flask of cure filled to 4, 5 or 6 tenths. For a rectangle of 4 x 5.
engine::Sprite potion(int tenths);
// A small triangle pointing down. Square.
engine::Sprite pointer();

} // namespace scenes::research::labArt
