/*
 * Draws the research lab's pictures with PictureSketch, each in its own units with y growing
 * upwards and later shapes lying over earlier ones. Pictures that take no argument go through
 * drawnOnce, while rung() and potion() choose among three that static locals keep after the first
 * call. Some are made to be stacked: the bends of the backbones lie under a rung's end discs, and
 * the card's cover follows the outline of its face.
 */
#include "scenes/research/LabArt.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/patrol/PictureSketch.hpp"
#include "scenes/research/LabLayout.hpp"
#include "scenes/research/LabPalette.hpp"

#include <cmath>
#include <numbers>

namespace scenes::research::labArt {

using engine::Color;
using engine::Vector2;
using game::Questions;
using patrol::drawnOnce;
using patrol::PictureSketch;

namespace {

struct Pair {
    Color dark, light;
};

Pair colorsOf(Questions::Difficulty difficulty) {
    return Questions::byDifficulty(difficulty, Pair{colors::easy, colors::easyLight},
                                   Pair{colors::medium, colors::mediumLight},
                                   Pair{colors::hard, colors::hardLight});
}

// The two bases meet at x = 125, half of 250, the dark one on the left and the light one on the
// right. The translucent white discs are highlights, set a little up and to the left of each end
// disc's centre.
engine::Sprite drawRung(Questions::Difficulty difficulty, const char* name) {
    const Pair pair = colorsOf(difficulty);
    PictureSketch sketch({250, 100});
    sketch.rounded({44, 40}, {125, 60}, 10, pair.dark).rounded({125, 40}, {206, 60}, 10, pair.light);
    sketch.disc({44, 50}, 22, pair.dark).disc({206, 50}, 22, pair.light);
    sketch.disc({38, 57}, 6, Color::hex(0xFFFFFF, 120)).disc({200, 57}, 6, Color::hex(0xFFFFFF, 150));
    return sketch.sprite(name);
}

engine::Sprite drawPotion(int tenths, const char* name) {
    PictureSketch sketch({80, 100});
    // The liquid stands on y = 10 and rises 6 units for each tenth: up to 34, 40 and 46 for 4, 5
    // and 6 tenths.
    const float level = 10 + 60.0f * static_cast<float>(tenths) / 10;
    sketch.rounded({30, 66}, {50, 92}, 4, colors::potionGlass);    // the neck
    sketch.rounded({24, 90}, {56, 98}, 4, palette::badgeGoldDark); // the cork
    sketch.disc({40, 38}, 32, colors::potionGlass);
    // The round corners keep the liquid inside the bulb: a square corner at (16, 10) would lie
    // about 37 units from the centre, past the radius of 32.
    sketch.rounded({16, 10}, {64, level}, 14, colors::potion);
    sketch.ring({40, 38}, 32, 4, palette::cardEdge);
    sketch.disc({29, 50}, 6, Color::hex(0xFFFFFF, 170));
    return sketch.sprite(name);
}

} // namespace

engine::Sprite backdrop() {
    return drawnOnce([] {
        PictureSketch sketch({1080, 1920});
        constexpr int bands = 12;
        for (int i = 0; i < bands; ++i) {
            // Dividing by bands - 1 makes the first band exactly labTop and the last exactly
            // labBottom.
            const float t = static_cast<float>(i) / (bands - 1);
            const Color c{colors::labTop.r + (colors::labBottom.r - colors::labTop.r) * t,
                          colors::labTop.g + (colors::labBottom.g - colors::labTop.g) * t,
                          colors::labTop.b + (colors::labBottom.b - colors::labTop.b) * t, 1};
            // Band 0 is the top one, from 1760 up. The extra unit makes each later band overlap
            // the one above it, so that no seam shows between them.
            sketch.box({0, 1920 - 1920.0f * static_cast<float>(i + 1) / bands},
                       {1080, 1920 - 1920.0f * static_cast<float>(i) / bands + 1}, c);
        }
        return sketch.sprite("lab-backdrop");
    });
}

engine::Sprite wall() {
    return drawnOnce([] {
        PictureSketch sketch({1080, 1920});
        sketch.disc({540, 700}, 520, colors::labGlow);
        // A faint helix climbing the wall.
        constexpr int steps = 40;
        for (int i = 0; i < steps; ++i) {
            const float y = 40 + 1840.0f * static_cast<float>(i) / (steps - 1);
            // The swing repeats every 12 steps: 0 at step 0, 120 at step 3, 0 again at step 6
            // where the strands cross, and -120 at step 9, with the two ends on swapped sides. The
            // strands' x stays between 810 and 1050.
            const float swing = 120 * std::sin(static_cast<float>(i) * std::numbers::pi_v<float> / 6);
            sketch.line({930 - swing, y}, {930 + swing, y}, 5, colors::strand);
            sketch.disc({930 - swing, y}, 9, colors::strand).disc({930 + swing, y}, 9, colors::strand);
        }
        return sketch.sprite("lab-wall");
    });
}

engine::Sprite rung(Questions::Difficulty difficulty) {
    static const engine::Sprite easy = drawRung(Questions::Difficulty::easy, "rung-easy");
    static const engine::Sprite medium = drawRung(Questions::Difficulty::medium, "rung-medium");
    static const engine::Sprite hard = drawRung(Questions::Difficulty::hard, "rung-hard");
    return Questions::byDifficulty(difficulty, easy, medium, hard);
}

engine::Sprite backbones() {
    return drawnOnce([] {
        PictureSketch sketch({250, 100});
        // A piece of each strand, curving past the bases as a helix does.
        const Color strand = Color::hex(0xB8CDE6);
        sketch.line({18, 6}, {34, 50}, 8, strand).line({34, 50}, {18, 94}, 8, strand);
        sketch.line({232, 6}, {216, 50}, 8, strand).line({216, 50}, {232, 94}, 8, strand);
        // Discs as wide as the lines fill the notch at each bend.
        sketch.disc({34, 50}, 4, strand).disc({216, 50}, 4, strand);
        return sketch.sprite("backbones");
    });
}

engine::Sprite cardFace() {
    return drawnOnce([] {
        const Vector2 s = layout::cardSize;
        PictureSketch sketch(s);
        // The shadow starts at y = 0 and the card at 8, so a strip of 8 units shows below the
        // card.
        sketch.rounded({4, 0}, {s.x - 4, s.y - 8}, 34, palette::shadow);
        sketch.rounded({0, 8}, {s.x, s.y}, 34, palette::cardEdge);
        // An inset of 4 together with a radius of 30 instead of 34 keeps the border equally wide
        // around the corners.
        sketch.rounded({4, 12}, {s.x - 4, s.y - 4}, 30, palette::card);
        return sketch.sprite("card-face");
    });
}

engine::Sprite cardCover() {
    return drawnOnce([] {
        const Vector2 s = layout::cardSize;
        PictureSketch sketch(s);
        // The same outline as the card's edge in cardFace(), so the shadow strip below stays
        // uncovered.
        sketch.rounded({0, 8}, {s.x, s.y}, 34, colors::lockCover);
        return sketch.sprite("card-cover");
    });
}

engine::Sprite cardRing() {
    return drawnOnce([] {
        const Vector2 s = layout::cardSize;
        PictureSketch sketch(s);
        // A full shape and not a hollow one: the card in front of it leaves just the rim in view.
        sketch.rounded({0, 0}, s, 42, palette::badgeGold);
        return sketch.sprite("card-ring");
    });
}

engine::Sprite tick() {
    return drawnOnce([] {
        PictureSketch sketch({100, 100});
        sketch.disc({50, 50}, 46, colors::solved);
        sketch.line({28, 52}, {44, 34}, 11, palette::onBlue).line({44, 34}, {74, 68}, 11, palette::onBlue);
        return sketch.sprite("tick");
    });
}

engine::Sprite potion(int tenths) {
    static const engine::Sprite four = drawPotion(4, "potion-4");
    static const engine::Sprite five = drawPotion(5, "potion-5");
    static const engine::Sprite six = drawPotion(6, "potion-6");
    // Numbers outside 4 to 6 take the nearest picture: 2 shows four tenths and 9 shows six.
    return tenths <= 4 ? four : tenths == 5 ? five : six;
}

engine::Sprite pointer() {
    return drawnOnce([] {
        PictureSketch sketch({100, 100});
        sketch.polygon({{10, 100}, {90, 100}, {50, 20}}, palette::card);
        return sketch.sprite("preview-pointer");
    });
}

} // namespace scenes::research::labArt
