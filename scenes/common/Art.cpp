/*
 * Builds the menu's pictures as lists of coloured shapes, ordered back to front so that later
 * shapes cover earlier ones. The pictures that take a size, and the police car, are laid out in
 * canvas units with y pointing up; a Canvas divides each point by that size to reach the sprite's
 * unit square. Circles become ellipses there and turn round again when the sprite is stretched to
 * the same proportions. The sky, badge and padlock are written straight in unit coordinates. No
 * state is kept between calls: each function assembles its shapes and hands them to Sprite::shapes
 * with a name.
 */
#include "scenes/common/Art.hpp"

#include "engine/render/SpriteShape.hpp"
#include "scenes/common/Palette.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace scenes::art {

using engine::Color;
using engine::Sprite;
using engine::SpriteShape;
using engine::Vector2;

namespace {

// Both ends of a corner's arc are included, so 8 segments give 9 points per corner and 36 per
// rounded box.
constexpr int cornerSegments = 8;
constexpr int discSegments = 40;

// Shapes below are given in the picture's own units (its size in canvas units) and mapped here
// into the sprite's unit square.
struct Canvas {
    // Both sides must be above zero, since every point is divided by them.
    Vector2 size;

    // With a size of 440 by 200, the point (110, 50) becomes (0.25, 0.25).
    Vector2 unit(Vector2 p) const { return {p.x / size.x, p.y / size.y}; }

    SpriteShape box(Vector2 min, Vector2 max, Color color) const {
        return SpriteShape::rect(unit(min), unit(max), color);
    }

    // Walks the outline counter-clockwise, a quarter turn per corner. The straight sides need no
    // points of their own: they join the last point of one arc to the first of the next.
    SpriteShape rounded(Vector2 min, Vector2 max, float radius, Color color) const {
        // Half the shorter side is the limit, as beyond it the corner centres would cross over;
        // exactly half gives a capsule. A negative radius becomes 0, which means square corners.
        // max must not lie below min, or std::clamp would get its bounds in the wrong order.
        radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) / 2);
        // The order must match the angles in the loop: top right covers 0 to 90 degrees, top left
        // 90 to 180, bottom left 180 to 270 and bottom right 270 to 360. In another order the
        // outline would cross itself.
        const std::array<Vector2, 4> centres{{{max.x - radius, max.y - radius},
                                              {min.x + radius, max.y - radius},
                                              {min.x + radius, min.y + radius},
                                              {max.x - radius, min.y + radius}}};
        std::vector<Vector2> points;
        for (int corner = 0; corner < 4; ++corner)
            for (int i = 0; i <= cornerSegments; ++i) {
                // Corner 1 with i = 4 gives (1 + 0.5) * 90 = 135 degrees, the middle of the top
                // left arc. The cast of i keeps the division from dropping the fraction.
                const float angle = (static_cast<float>(corner) + static_cast<float>(i) / cornerSegments) *
                                    std::numbers::pi_v<float> / 2;
                const Vector2 c = centres[static_cast<std::size_t>(corner)];
                points.push_back(unit({c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)}));
            }
        return SpriteShape::polygon(std::move(points), color);
    }

    // Traces the circle in picture units, 9 degrees per step, and maps the points afterwards, so
    // that it looks round on a rectangle that is not square. The last step stops short of 360
    // degrees, so the first point is not repeated.
    SpriteShape disc(Vector2 centre, float radius, Color color) const {
        std::vector<Vector2> points;
        for (int i = 0; i < discSegments; ++i) {
            const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / discSegments;
            points.push_back(
                unit({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)}));
        }
        return SpriteShape::polygon(std::move(points), color);
    }

    // The points come in by value, so they can be mapped in place without touching the caller's
    // list.
    SpriteShape polygon(std::vector<Vector2> points, Color color) const {
        for (Vector2& p : points)
            p = unit(p);
        return SpriteShape::polygon(std::move(points), color);
    }
};

// Alternates outer tips and inner notches every 36 degrees. It starts at 90 degrees, so the first
// tip points straight up at (centre.x, centre.y + outer).
std::vector<Vector2> star(Vector2 centre, float outer, float inner) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        const float angle =
            std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return points;
}

// One row of the city: buildings as (left edge, width, height) in picture units.
struct Block {
    float left, width, height;
};

// Every building stands on `ground` and may reach past the picture's sides, as nothing is clipped
// here. Windows are added right after their own building, so a later building that overlaps it
// also hides its windows.
void addBlocks(const Canvas& c, std::vector<SpriteShape>& shapes, const std::vector<Block>& blocks,
               float ground, Color color, bool litWindows) {
    for (const Block& b : blocks) {
        shapes.push_back(c.box({b.left, ground}, {b.left + b.width, ground + b.height}, color));
        if (!litWindows)
            continue;
        // A few lit windows per floor, in a fixed pattern so every screen shows the same city.
        int n = 0;
        // Counts window places row by row from the bottom left, starting again for each building,
        // and lights the 3rd and 5th of every five. The near block 150 wide and 200 high has 3
        // columns and 3 floors, so places 3, 5 and 8 are lit. The limits keep a window 16 units
        // under the roof and 10 from the right wall; a building too small for that gets none.
        for (float y = ground + 30; y + 26 < ground + b.height - 16; y += 48)
            for (float x = b.left + 16; x + 20 < b.left + b.width - 10; x += 38)
                if ((++n * 7) % 5 < 2)
                    shapes.push_back(c.box({x, y}, {x + 20, y + 26}, palette::windowLight));
    }
}

} // namespace

Sprite roundedBox(const std::string& name, Vector2 size, float radius, Color fill) {
    const Canvas c{size};
    return Sprite::shapes(name, {c.rounded({0, 0}, size, radius, fill)});
}

// The shadow stops `lift` units below the top and the card starts `lift` units above the bottom,
// so both fit inside `size` and the shadow shows as a 10 unit strip underneath. The fill is inset
// by `line` on each side, which leaves the edge colour visible as a border; its radius shrinks by
// the same amount to keep the corners concentric.
Sprite card(const std::string& name, Vector2 size, float radius, Color fill, Color edge) {
    const Canvas c{size};
    const float lift = 10;
    const float line = 4;
    return Sprite::shapes(
        name, {
                  c.rounded({0, 0}, {size.x, size.y - lift}, radius, palette::shadow),
                  c.rounded({0, lift}, size, radius, edge),
                  c.rounded({line, lift + line}, {size.x - line, size.y - line}, radius - line, fill),
              });
}

Sprite sky() {
    std::vector<SpriteShape> bands;
    constexpr int count = 48;
    for (int i = 0; i < count; ++i) {
        // Divides by count - 1 so that the first band has exactly the bottom colour and the last
        // exactly the top one. Each half of t is stretched to 0..1 for its own blend: t = 0.25
        // lies midway between skyBottom and skyMiddle.
        const float t = static_cast<float>(i) / (count - 1);
        const Color color = t < 0.5f ? Color::lerp(palette::skyBottom, palette::skyMiddle, t * 2)
                                     : Color::lerp(palette::skyMiddle, palette::skyTop, (t - 0.5f) * 2);
        const float bottom = static_cast<float>(i) / count;
        // The extra 0.002 makes each band reach under the next one, so no thin gap can show
        // between them after scaling.
        bands.push_back(SpriteShape::rect({0, bottom}, {1, bottom + 1.0f / count + 0.002f}, color));
    }
    return Sprite::shapes("menu-sky", std::move(bands));
}

// The blocks have fixed places and do not scale with `size`: the far row spans 0 to 1080, the near
// row -20 to 1160, and the tallest roof is at 110 + 420 = 530. A wider picture would have no
// buildings at its right end, though the road would still cross it.
Sprite skyline(Vector2 size) {
    const Canvas c{size};
    const float roadTop = 110;
    std::vector<SpriteShape> shapes;
    addBlocks(c, shapes,
              {{0, 120, 300},
               {110, 90, 380},
               {190, 150, 260},
               {330, 100, 420},
               {420, 140, 320},
               {550, 90, 360},
               {630, 160, 280},
               {780, 110, 400},
               {880, 120, 300},
               {990, 90, 350}},
              roadTop, palette::cityFar, false);
    addBlocks(c, shapes,
              {{-20, 150, 200},
               {140, 120, 270},
               {270, 170, 180},
               {450, 130, 240},
               {590, 150, 190},
               {750, 120, 260},
               {880, 160, 210},
               {1040, 120, 240}},
              roadTop, palette::cityNear, true);
    // The road is drawn first, then a strip 8 units high over its top edge, where the buildings
    // stand.
    shapes.push_back(c.box({0, 0}, {size.x, roadTop}, palette::road));
    shapes.push_back(c.box({0, roadTop - 8}, {size.x, roadTop}, palette::cityFar));
    // Dashes 70 long with gaps of 60, centred on the road's height. Only a dash's start is checked
    // against the width, so the last one may run past the right edge.
    for (float x = 20; x < size.x; x += 130)
        shapes.push_back(c.box({x, roadTop / 2 - 6}, {x + 70, roadTop / 2 + 6}, palette::roadMark));
    return Sprite::shapes("menu-skyline", std::move(shapes));
}

Sprite badge() {
    return Sprite::shapes("police-badge",
                          {
                              SpriteShape::circle({0.5f, 0.5f}, 0.5f, palette::badgeGoldDark),
                              SpriteShape::circle({0.5f, 0.5f}, 0.45f, palette::policeBlue),
                              SpriteShape::circle({0.5f, 0.5f}, 0.45f, palette::badgeGold).outlined(0.03f),
                              SpriteShape::polygon(star({0.5f, 0.5f}, 0.34f, 0.15f), palette::badgeGold),
                              SpriteShape::circle({0.5f, 0.5f}, 0.07f, palette::policeBlueDark),
                          });
}

Sprite policeCar() {
    const Canvas c{policeCarSize};
    const Color white = Color::hex(0xFFFFFF);
    const Color glass = palette::skyGlow;
    const Color tyre = palette::road;
    const Color hub = Color::hex(0xB7C6DA);
    // The cabin comes before the body, whose top at 122 covers the cabin's lower edge at 112 and
    // leaves no seam. The two roof lights start at 166, just under the roof line at 168, for the
    // same reason. Wheels come last, each tyre before its hub.
    return Sprite::shapes("police-car",
                          {
                              c.polygon({{110, 112}, {330, 112}, {292, 168}, {150, 168}}, white),
                              c.polygon({{130, 116}, {214, 116}, {214, 160}, {156, 160}}, glass),
                              c.polygon({{226, 116}, {312, 116}, {286, 160}, {226, 160}}, glass),
                              c.rounded({190, 166}, {220, 186}, 6, palette::policeRed),
                              c.rounded({220, 166}, {250, 186}, 6, palette::policeBlue),
                              c.rounded({10, 40}, {430, 122}, 30, white),
                              c.box({10, 70}, {430, 90}, palette::policeBlue),
                              c.rounded({412, 92}, {430, 108}, 4, palette::windowLight),
                              c.rounded({10, 92}, {24, 108}, 4, palette::policeRed),
                              c.disc({112, 42}, 36, tyre),
                              c.disc({112, 42}, 15, hub),
                              c.disc({330, 42}, 36, tyre),
                              c.disc({330, 42}, 15, hub),
                          });
}

Sprite padlock() {
    // The shackle is an open line whose ends stop at 0.5, below the body's top at 0.56, so the
    // body must follow it to hide them. The keyhole's slot reaches up to 0.36, into the circle
    // above it, so the two read as one shape.
    return Sprite::shapes(
        "padlock", {
                       SpriteShape::polyline({{0.32f, 0.5f},
                                              {0.32f, 0.66f},
                                              {0.36f, 0.76f},
                                              {0.44f, 0.82f},
                                              {0.56f, 0.82f},
                                              {0.64f, 0.76f},
                                              {0.68f, 0.66f},
                                              {0.68f, 0.5f}},
                                             0.09f, Color::hex(0xE8EEF6)),
                       SpriteShape::roundedRect({0.2f, 0.12f}, {0.8f, 0.56f}, 0.08f, palette::badgeGold),
                       SpriteShape::circle({0.5f, 0.38f}, 0.065f, palette::ink),
                       SpriteShape::rect({0.475f, 0.22f}, {0.525f, 0.36f}, palette::ink),
                   });
}

// Half the height as radius makes the track a capsule. The knob shares the centre of the left end
// and is 8 units smaller, which leaves an even rim around it.
Sprite switchOff(Vector2 size) {
    const Canvas c{size};
    const float r = size.y / 2;
    return Sprite::shapes("switch-off", {
                                            c.rounded({0, 0}, size, r, Color::hex(0xB7C6DA)),
                                            c.disc({r, r}, r - 8, Color::hex(0xFFFFFF)),
                                        });
}

Sprite switchOn(Vector2 size) {
    const Canvas c{size};
    const float r = size.y / 2;
    // Same track and knob as switchOff, with the knob at the other end; keep the two in step so
    // that only knob and colour differ when one replaces the other.
    return Sprite::shapes("switch-on", {
                                           c.rounded({0, 0}, size, r, palette::calmTeal),
                                           c.disc({size.x - r, r}, r - 8, Color::hex(0xFFFFFF)),
                                       });
}

} // namespace scenes::art
