#pragma once

#include "engine/render/Sprite.hpp"
#include "game/research/Questions.hpp"

// The lab's pictures, drawn in code. Each is drawn once and shared, so a grid of a thousand cards
// holds each picture once.
namespace scenes::research::labArt {

// The lab's wall: night blue fading to teal, with a faint double helix. For the whole screen.
engine::Sprite backdrop();
// A DNA rung (two bases joined, with a piece of each backbone) in the difficulty's colours. For a
// rectangle of 5 x 2.
engine::Sprite rung(game::Questions::Difficulty difficulty);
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
// The pill behind a card's difficulty word, in its colour. For a rectangle of 3 x 1.
engine::Sprite difficultyPill(game::Questions::Difficulty difficulty);

} // namespace scenes::research::labArt
