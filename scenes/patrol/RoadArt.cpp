/*
 * Paints the town's pictures from above with PictureSketch, on a tile 100 units wide whose y grows
 * upwards. Road tiles are built from arms: point() turns coordinates relative to a side into
 * picture ones, armBox() paints with them, and drawRoadTile() lays pavement, asphalt and edges
 * first and the marks last. The road and roof pictures are drawn on the first request and kept in
 * static arrays, which roadTile() and roof() index; the kiosk and both barriers go through
 * drawnOnce. dress() hands a RoadGraphics the tiles that join at least one side.
 */
#include "scenes/patrol/RoadArt.hpp"

#include "game/patrol/RoadGraphics.hpp"
#include "scenes/patrol/PatrolPalette.hpp"
#include "scenes/patrol/PictureSketch.hpp"

#include <array>
#include <string>

namespace scenes::patrol::roadArt {

using engine::Vector2;

namespace {

constexpr float tile = 100;
constexpr float kerb = 18; // pavement left on each side of the carriageway
// A dash and a gap make 25 units, so two periods fill the half tile that an arm covers. A change
// to either length has to keep half a tile a whole multiple of their sum, or the pattern breaks
// where tiles meet.
constexpr float dash = 12, dashGap = 13, mark = 3.5f;
constexpr float gutter = 3;

// The carriageway as seen from a side: `along` runs from the tile's edge (0) inwards, `across`
// spans the road. Side 0 left, 1 right, 2 up, 3 down, like the tiles' own table.
Vector2 point(int side, float along, float across) {
    // Sides 1 and 2 lie at the far ends of x and y, so `along` is taken from the tile's size: 18
    // units in from the right edge is x = 82.
    switch (side) {
    case 0:
        return {along, across};
    case 1:
        return {tile - along, across};
    case 2:
        return {across, tile - along};
    default:
        return {across, along};
    }
}

void armBox(PictureSketch& sketch, int side, float alongFrom, float alongTo, float acrossFrom, float acrossTo,
            engine::Color color) {
    // The mirrored sides give their corners in reverse: 0 to 18 along a right arm is x from 100
    // down to 82. Taking the min and max puts the lower corner first again.
    const Vector2 a = point(side, alongFrom, acrossFrom), b = point(side, alongTo, acrossTo);
    sketch.box({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}, color);
}

// Dashes down the middle of an arm, from the edge to the middle of the tile, placed so that the
// pattern runs on unbroken from one straight tile to the next.
void laneDashes(PictureSketch& sketch, int side) {
    const float middle = tile / 2;
    // Half a gap at the tile's edge meets the neighbour's half to make a whole one. The dashes run
    // from 6.5 to 18.5 and from 31.5 to 43.5; the 6.5 left before the middle pairs up with the
    // opposite arm in the same way.
    for (float start = dashGap / 2; start < middle; start += dash + dashGap)
        armBox(sketch, side, start, std::min(start + dash, middle), middle - mark / 2, middle + mark / 2,
               colors::laneMark);
}

// Zebra stripes across an arm where it enters a junction.
void zebra(PictureSketch& sketch, int side) {
    constexpr float stripe = 5, spacing = 9;
    // Only whole stripes are painted: they start at 22, 31, 40, 49, 58 and 67, and the next, from
    // 76 to 81, would pass the limit of 80.
    for (float across = kerb + 4; across + stripe <= tile - kerb - 2; across += spacing)
        armBox(sketch, side, 3, kerb - 3, across, across + stripe, colors::crossing);
}

std::string tileName(bool up, bool down, bool left, bool right) {
    std::string name = "road-";
    name += up ? "up" : "";
    name += down ? "down" : "";
    name += left ? "left" : "";
    name += right ? "right" : "";
    return name;
}

} // namespace

namespace {

engine::Sprite drawRoadTile(bool up, bool down, bool left, bool right) {
    // This order must match the side numbers in point(), because both loops use the index as the
    // side.
    const std::array<bool, 4> joins{left, right, up, down};
    const int arms = left + right + up + down;
    PictureSketch sketch({tile, tile});
    sketch.box({0, 0}, {tile, tile}, colors::pavement);
    sketch.box({kerb, kerb}, {tile - kerb, tile - kerb}, colors::asphalt);
    for (int side = 0; side < 4; ++side) {
        // The asphalt square stops 18 units short of the tile's edges, so a joined side needs a
        // strip across the kerb to reach the next tile.
        if (joins[static_cast<std::size_t>(side)])
            armBox(sketch, side, 0, kerb, kerb, tile - kerb, colors::asphalt);
        else // the kerb's shadow where the road stops
            armBox(sketch, side, kerb, kerb + gutter, kerb, tile - kerb, colors::asphaltEdge);
    }
    for (int side = 0; side < 4; ++side) {
        if (!joins[static_cast<std::size_t>(side)])
            continue;
        // Three or four arms make a junction, with stripes on each joined arm; dead ends,
        // straights and bends get lane dashes.
        if (arms >= 3)
            zebra(sketch, side);
        else
            laneDashes(sketch, side);
    }
    return sketch.sprite(tileName(up, down, left, right));
}

// Every tile picture, drawn once: indexed by up·8 + down·4 + left·2 + right.
const std::array<engine::Sprite, 16>& roadPictures() {
    static const std::array<engine::Sprite, 16> pictures = [] {
        std::array<engine::Sprite, 16> all;
        // Index 0, a tile without any road, is skipped and keeps a default Sprite. Index 5 is 4 +
        // 1, so down and right, and its picture is named "road-downright".
        for (unsigned i = 1; i < all.size(); ++i)
            all[i] = drawRoadTile(i & 8u, i & 4u, i & 2u, i & 1u);
        return all;
    }();
    return pictures;
}

} // namespace

engine::Sprite roadTile(bool up, bool down, bool left, bool right) {
    return roadPictures()[(up ? 8u : 0u) + (down ? 4u : 0u) + (left ? 2u : 0u) + (right ? 1u : 0u)];
}

void dress(game::RoadGraphics& g) {
    g.up = roadTile(true, false, false, false);
    g.down = roadTile(false, true, false, false);
    g.left = roadTile(false, false, true, false);
    g.right = roadTile(false, false, false, true);
    g.updown = roadTile(true, true, false, false);
    g.upleft = roadTile(true, false, true, false);
    g.upright = roadTile(true, false, false, true);
    g.downleft = roadTile(false, true, true, false);
    g.downright = roadTile(false, true, false, true);
    g.leftright = roadTile(false, false, true, true);
    g.updownleft = roadTile(true, true, true, false);
    g.updownright = roadTile(true, true, false, true);
    g.upleftright = roadTile(true, false, true, true);
    g.downleftright = roadTile(false, true, true, true);
    g.updownleftright = roadTile(true, true, true, true);
}

namespace {

struct RoofStyle {
    engine::Color roof;
    Vector2 unitMin, unitMax; // a rooftop plant room
    bool skylights;
};

// The corners are in tile units. Both styles with skylights keep their plant room clear of the
// band from y = 46 to 52, where drawRoof() puts the skylights.
constexpr std::array<RoofStyle, 4> roofStyles{{
    {colors::roofSand, {58, 56}, {84, 82}, false},
    {colors::roofSky, {16, 60}, {40, 84}, true},
    {colors::roofRose, {60, 16}, {86, 38}, true},
    {colors::roofSage, {18, 18}, {46, 40}, false},
}};

} // namespace

int roofVariants() {
    return static_cast<int>(roofStyles.size());
}

namespace {

engine::Sprite drawRoof(std::size_t variant) {
    const RoofStyle& style = roofStyles[variant];
    PictureSketch sketch({tile, tile});
    sketch.rounded({6, 3}, {97, 94}, 10, colors::roofShade); // the wall's shadow, to the south-east
    sketch.rounded({4, 6}, {94, 96}, 10, style.roof);
    sketch.rounded({style.unitMin.x, style.unitMin.y}, {style.unitMax.x, style.unitMax.y}, 4,
                   colors::rooftopUnit);
    // Four skylights start at x = 14, 36, 58 and 80; the last ends at 92, just inside the roof's
    // edge at 94.
    if (style.skylights)
        for (float x = 14; x < 90; x += 22)
            sketch.box({x, 46}, {x + 12, 52}, colors::roofShade);
    return sketch.sprite("roof-" + std::to_string(variant));
}

} // namespace

engine::Sprite roof(int variant) {
    static const std::array<engine::Sprite, roofStyles.size()> roofs = [] {
        std::array<engine::Sprite, roofStyles.size()> all;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = drawRoof(i);
        return all;
    }();
    // The remainder brings every number into range: 5 gives style 1. A negative number wraps
    // around in size_t first, so with four styles -1 gives style 3.
    return roofs[static_cast<std::size_t>(variant) % roofs.size()];
}

engine::Sprite kiosk() {
    return drawnOnce([] {
        PictureSketch sketch({tile, tile});
        sketch.rounded({6, 3}, {97, 94}, 14, colors::roofShade);
        sketch.rounded({4, 6}, {94, 96}, 14, colors::kiosk);
        sketch.rounded({14, 16}, {84, 86}, 10, colors::kioskDark);
        // The dot and the bar below it share the middle line x = 49 and form a white letter i.
        sketch.disc({49, 68}, 7, colors::white);
        sketch.rounded({43, 24}, {55, 56}, 4, colors::white);
        return sketch.sprite("tip-kiosk");
    });
}

engine::Sprite barrier() {
    return drawnOnce([] {
        constexpr Vector2 size{190, 55};
        PictureSketch sketch(size);
        sketch.rounded({0, 4}, {190, 51}, 8, colors::hazardBlack);
        constexpr float stripe = 22;
        int i = 0;
        // Each stripe leans 8 units to the left towards the top and shares its slanted edges with
        // its neighbours. There are eight, from a red one at x = 10 to a white one at x = 164.
        for (float x = 10; x < 180; x += stripe, ++i)
            sketch.polygon({{x, 10}, {x + stripe, 10}, {x + stripe - 8, 45}, {x - 8, 45}},
                           i % 2 == 0 ? colors::barrierRed : colors::barrierWhite);
        // The lamps come after the stripes so that they cover the ends; a radius of 10 takes each
        // one exactly to the picture's edge.
        sketch.disc({10, 27.5f}, 10, colors::policeBlue);
        sketch.disc({180, 27.5f}, 10, colors::policeRed);
        return sketch.sprite("barrier");
    });
}

engine::Sprite barrierUnderConstruction() {
    return drawnOnce([] {
        constexpr Vector2 size{190, 55};
        PictureSketch sketch(size);
        // Seven yellow and black pairs of 26 units follow one another from x = 8; the last starts
        // at 164 and ends at the picture's edge, 190.
        for (float x = 8; x < 180; x += 26)
            sketch.box({x, 22}, {x + 13, 33}, colors::hazardYellow)
                .box({x + 13, 22}, {x + 26, 33}, colors::hazardBlack);
        // The cones are painted after the plank to stand in front of it, 73 units apart, with the
        // outer two centred 22 units from the ends.
        for (float centre : {22.0f, 95.0f, 168.0f}) {
            sketch.polygon({{centre - 16, 4}, {centre + 16, 4}, {centre, 51}}, colors::cone);
            sketch.box({centre - 9, 20}, {centre + 9, 26}, colors::white);
        }
        return sketch.sprite("barrier-building");
    });
}

} // namespace scenes::patrol::roadArt
