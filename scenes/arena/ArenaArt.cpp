/*
 * Draws the arena's sprites in code rather than loading image files. The tiles and the miss mark
 * are sketched in picture units inside drawnOnce, while whiteBox passes its size straight to the
 * shared rounded-box helper.
 */
#include "scenes/arena/ArenaArt.hpp"

#include "scenes/common/Art.hpp"
#include "scenes/patrol/PictureSketch.hpp"

namespace scenes::arena {

using patrol::drawnOnce;
using patrol::PictureSketch;

namespace {

// A tile of 125 x 200 picture units: a cell of 1.25 x 2 world units, in hundredths.
constexpr engine::Vector2 tileUnits{125, 200};
// A margin of 4 on each side: 125 - 4 = 121 and 200 - 4 = 196. Two neighbouring tiles thus show a
// gap of 8 units, or 0.08 world units.
constexpr engine::Vector2 gapMin{4, 4}, gapMax{121, 196};
constexpr float corner = 12;

} // namespace

engine::Sprite lightTile() {
    return drawnOnce([] {
        PictureSketch sketch(tileUnits);
        sketch.rounded(gapMin, gapMax, corner, engine::Color::white());
        return sketch.sprite("arena-light-tile");
    });
}

engine::Sprite darkTile() {
    return drawnOnce([] {
        PictureSketch sketch(tileUnits);
        sketch.rounded(gapMin, gapMax, corner, engine::Color::hex(0x1E4E9C));
        // The sheen follows the base so that it lies on top, and it stays within the base's 4 to
        // 121 by 4 to 196.
        sketch.rounded({14, 110}, {111, 186}, 10, engine::Color::hex(0x2F6FD0));
        return sketch.sprite("arena-dark-tile");
    });
}

engine::Sprite missMark() {
    return drawnOnce([] {
        PictureSketch sketch({100, 100});
        const engine::Color white = engine::Color::white();
        sketch.ring({50, 50}, 40, 8, white);
        // Each arm ends 18 units from the centre on both axes, about 25 along the diagonal, which
        // keeps the cross inside the ring of radius 40.
        sketch.line({32, 32}, {68, 68}, 10, white).line({32, 68}, {68, 32}, 10, white);
        return sketch.sprite("arena-miss-mark");
    });
}

engine::Sprite whiteBox(const char* name, float width, float height) {
    return art::roundedBox(name, {width, height}, 36, engine::Color::white());
}

} // namespace scenes::arena
