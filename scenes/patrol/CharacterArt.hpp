#pragma once

#include "engine/render/Sprite.hpp"

// Everything that moves in a patrol day, seen from above and facing up (the way a mover faces at
// rotation 0): the police car, the violators, the wanderer with its virus bombs, and the effects
// around them. Sizes are the world sizes each picture is drawn for.
namespace scenes::patrol::characterArt {

// White with police-blue doors and a red-and-blue light bar. For 1.1 x 1.8.
engine::Sprite policeCar();
// A person out without a good reason, ringed in red; `variant` picks the clothes. For a square.
engine::Sprite violator(int variant);
int violatorVariants();
// The sick wanderer in a green haze. For a square.
engine::Sprite wanderer();
// A spiky virus ball. For a square.
engine::Sprite virusBomb();
// The reach of a bomb's blast, a faint red disc. For a square of the blast's diameter.
engine::Sprite blastZone();
// The bubble shown while the car's shield is up. For 2.6 x 2.6.
engine::Sprite shieldBubble();
// A puff of virus where the car met someone. For 1.8 x 1.8.
engine::Sprite virusSplash();

} // namespace scenes::patrol::characterArt
