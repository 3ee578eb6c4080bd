/*
 * Draws the patrol's figures and effects as flat shapes, each on a sketch of its own, and hands
 * each result back as a sprite. Later shapes cover earlier ones, so the order of the calls in a
 * drawing decides what stays visible. Larger y is further forward, because the figures face up.
 * People share one body routine and differ by colours and by what is drawn beneath them, while
 * spikes, droplets and blobs are set around a centre by one polar helper.
 */
#include "scenes/patrol/CharacterArt.hpp"

#include "scenes/patrol/PatrolPalette.hpp"
#include "scenes/patrol/PictureSketch.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace scenes::patrol::characterArt {

using engine::Color;
using engine::Vector2;

namespace {

struct Clothes {
    Color shirt;
    Color skin;
};

// The number of rows sets both the count of variants and the size of the sprite table in
// violator(), so a new row needs no other change.
constexpr std::array<Clothes, 6> wardrobe{{
    {Color::hex(0xF4A259), colors::skin},
    {Color::hex(0x8E6CEF), colors::skinDark},
    {Color::hex(0x5BC0EB), colors::skin},
    {Color::hex(0xF25F5C), colors::skinDark},
    {Color::hex(0xFDE74C), colors::skin},
    {Color::hex(0x9BC53D), colors::skinDark},
}};

// A person from above, facing up: shoulders, arms, the top of the head with the hair at its back
// and the nose towards the front, so the way they walk reads at a glance.
void person(PictureSketch& sketch, Color shirt, Color skin) {
    // The hands go first so that the shirt covers their inner parts. The coordinates suit a 90 x
    // 90 sketch, where x 45 is the middle.
    sketch.disc({14, 44}, 8, skin).disc({76, 44}, 8, skin);
    sketch.ellipse({45, 42}, {32, 17}, shirt);
    sketch.disc({45, 50}, 15, skin);
    sketch.ellipse({45, 44}, {14, 11}, colors::hair);
    // The nose reaches y 67.5 while the head ends at 65, so it sticks out in front by 2.5.
    sketch.disc({45, 64}, 3.5f, colors::skinDark);
}

// `turn` counts whole turns, starting at the right and going towards larger y: around({45, 45},
// 36, 0.25f) is about {45, 81}, straight ahead of a figure.
Vector2 around(Vector2 centre, float radius, float turn) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

} // namespace

engine::Sprite policeCar() {
    return drawnOnce([] {
        PictureSketch sketch({110, 180});
        // Wheels come before the body, which starts at x 8 and hides the inner half of each
        // 16-wide tyre. The rear pair spans y 22 to 54, the front pair 128 to 160.
        for (float y : {22.0f, 128.0f}) {
            sketch.rounded({0, y}, {16, y + 32}, 4, colors::tyre);
            sketch.rounded({94, y}, {110, y + 32}, 4, colors::tyre);
        }
        sketch.rounded({8, 4}, {102, 176}, 24, colors::white);
        sketch.rounded({8, 48}, {20, 134}, 4, colors::policeBlue); // doors
        sketch.rounded({90, 48}, {102, 134}, 4, colors::policeBlue);
        sketch.rounded({16, 140}, {94, 172}, 16, colors::policeBlue);                // bonnet
        sketch.polygon({{18, 108}, {92, 108}, {84, 130}, {26, 130}}, colors::glass); // windscreen
        sketch.rounded({24, 26}, {86, 42}, 5, colors::glass);                        // rear window
        // The two halves meet at x 55, the middle of the 110-wide sketch.
        sketch.box({24, 80}, {55, 94}, colors::policeRed);                           // light bar
        sketch.box({55, 80}, {86, 94}, colors::policeBlue);
        sketch.disc({28, 168}, 6, colors::badgeGold); // headlights
        sketch.disc({82, 168}, 6, colors::badgeGold);
        return sketch.sprite("police-car");
    });
}

int violatorVariants() {
    return static_cast<int>(wardrobe.size());
}

// Any int picks a valid outfit, as the remainder wraps it: with six outfits, variant 7 gives
// outfit 1. A negative number becomes a large unsigned one first and still lands in the table.
engine::Sprite violator(int variant) {
    // Filled on the first call and kept for the rest of the run, so later calls only look a sprite
    // up.
    static const std::array<engine::Sprite, wardrobe.size()> dressed = [] {
        std::array<engine::Sprite, wardrobe.size()> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            PictureSketch sketch({90, 90});
            sketch.disc({45, 45}, 44, colors::violatorMark.withAlpha(0.25f));
            sketch.ring({45, 45}, 41, 5, colors::violatorMark);
            person(sketch, wardrobe[i].shirt, wardrobe[i].skin);
            all[i] = sketch.sprite("violator-" + std::to_string(i));
        }
        return all;
    }();
    return dressed[static_cast<std::size_t>(variant) % dressed.size()];
}

engine::Sprite wanderer() {
    return drawnOnce([] {
        PictureSketch sketch({90, 90});
        sketch.disc({45, 45}, 44, colors::virus.withAlpha(0.3f));
        // The offset of 0.05 turns the ring of droplets so that the second one, at 0.25, lies
        // straight ahead. They reach 41 from the centre, inside the haze of 44.
        for (float turn = 0; turn < 1; turn += 0.2f)
            sketch.disc(around({45, 45}, 36, turn + 0.05f), 5, colors::virusDark);
        person(sketch, colors::virus, colors::skin);
        return sketch.sprite("wanderer");
    });
}

engine::Sprite virusBomb() {
    return drawnOnce([] {
        PictureSketch sketch({90, 90});
        const Vector2 centre{45, 45};
        // A step of 0.125 is exact in binary, so this makes eight spikes. Their tips reach 37 + 7
        // = 44, just inside the sketch's half width of 45.
        for (float turn = 0; turn < 1; turn += 0.125f) {
            sketch.line(centre, around(centre, 36, turn), 5, colors::virusDark);
            sketch.disc(around(centre, 37, turn), 7, colors::virusDark);
        }
        // The ball covers the spikes' inner 27 units, where they all cross.
        sketch.disc(centre, 27, colors::virus);
        sketch.disc({36, 52}, 6, colors::virusDark)
            .disc({54, 38}, 5, colors::virusDark)
            .disc({52, 56}, 3, colors::virusDark);
        return sketch.sprite("virus-bomb");
    });
}

engine::Sprite blastZone() {
    return drawnOnce([] {
        PictureSketch sketch({100, 100});
        // The disc touches the sketch's edges, so a sprite scaled to the blast's diameter shows
        // its true reach.
        sketch.disc({50, 50}, 50, colors::blastZone);
        sketch.ring({50, 50}, 48, 2, colors::policeRed);
        return sketch.sprite("blast-zone");
    });
}

engine::Sprite shieldBubble() {
    return drawnOnce([] {
        PictureSketch sketch({100, 100});
        sketch.disc({50, 50}, 49, colors::shield);
        sketch.ring({50, 50}, 47, 3, colors::shieldEdge);
        return sketch.sprite("shield");
    });
}

engine::Sprite virusSplash() {
    return drawnOnce([] {
        PictureSketch sketch({100, 100});
        const Vector2 centre{50, 50};
        sketch.disc(centre, 30, colors::virus.withAlpha(0.45f));
        // Blobs a seventh of a turn apart span 29 to 47 from the centre, so they just touch the
        // middle puff of radius 30 and stay inside the sketch.
        for (float turn = 0; turn < 1; turn += 1.0f / 7)
            sketch.disc(around(centre, 38, turn), 9, colors::virus.withAlpha(0.6f));
        return sketch.sprite("virus-splash");
    });
}

} // namespace scenes::patrol::characterArt
