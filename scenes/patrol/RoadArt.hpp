#pragma once

#include "engine/render/Sprite.hpp"

namespace game {
class RoadGraphics;
}

// The town's pictures, drawn in code: road tiles, roofs, tip kiosks and police barriers. Every
// picture is drawn for the world size it is shown at (see the sizes below), in 100 picture units
// per tile.
namespace scenes::patrol::roadArt {

// Asphalt with lane marks joining the given sides; junctions get zebra crossings. For a 2 x 2 tile.
engine::Sprite roadTile(bool up, bool down, bool left, bool right);
// Gives a RoadGraphics its fifteen tile pictures.
void dress(game::RoadGraphics& graphics);

// A roof seen from above; `variant` picks one of a few colours and rooftop layouts. For 2 x 2.
engine::Sprite roof(int variant);
int roofVariants();
// The information kiosk that carries a tip block. For 2 x 2.
engine::Sprite kiosk();

// A red and white police barrier lying across the road, drawn horizontal. For 1.9 x 0.55.
engine::Sprite barrier();
// Cones and a striped plank: a barrier going up. Drawn horizontal, for 1.9 x 0.55.
engine::Sprite barrierUnderConstruction();

} // namespace scenes::patrol::roadArt
