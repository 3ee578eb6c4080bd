/*
 * Draws the icons of the day's screen from simple shapes, with y growing upwards and later shapes
 * covering earlier ones. The clock takes its name and face colour from the caller and is drawn at
 * each call, while the other pictures have fixed looks and go through drawnOnce.
 */
#include "scenes/patrol/HudArt.hpp"

#include "scenes/patrol/PatrolPalette.hpp"
#include "scenes/patrol/PictureSketch.hpp"

#include <cmath>
#include <numbers>

namespace scenes::patrol::hudArt {

using engine::Vector2;

// Give each face colour its own name, as the HUD does with "clock-calm", "clock-hurry" and
// "clock-alarm".
engine::Sprite clock(const std::string& name, engine::Color face) {
    PictureSketch sketch({100, 100});
    sketch.rounded({42, 84}, {58, 98}, 3, colors::white); // the crown
    // The white disc of radius 44 under the face of 37 leaves a rim of 7. It reaches y 90 and so
    // joins the crown, which starts at 84.
    sketch.disc({50, 46}, 44, colors::white);
    sketch.disc({50, 46}, 37, face);
    sketch.line({50, 46}, {50, 72}, 7, colors::white);
    sketch.line({50, 46}, {68, 46}, 7, colors::white);
    sketch.disc({50, 46}, 6, colors::white);
    return sketch.sprite(name);
}

engine::Sprite heart() {
    return drawnOnce([] {
        PictureSketch sketch({100, 100});
        // The two lobes overlap by 10 around x 50, which closes the gap between them above the
        // triangle.
        sketch.disc({31, 62}, 24, colors::policeRed).disc({69, 62}, 24, colors::policeRed);
        // The upper corners lie just within the lobes' outlines at y 54, so the sides run on into
        // the point without a step.
        sketch.polygon({{9, 54}, {91, 54}, {50, 8}}, colors::policeRed);
        sketch.disc({28, 68}, 7, colors::white.withAlpha(0.6f));
        return sketch.sprite("heart");
    });
}

engine::Sprite personIcon() {
    return drawnOnce([] {
        PictureSketch sketch({100, 100});
        sketch.rounded({16, 4}, {84, 48}, 22, colors::violatorMark);
        // The head's lowest point is y 48, exactly the top of the shoulders.
        sketch.disc({50, 70}, 22, colors::skin);
        sketch.ellipse({50, 84}, {20, 10}, colors::hair);
        return sketch.sprite("person-icon");
    });
}

engine::Sprite barrierIcon() {
    return drawnOnce([] {
        PictureSketch sketch({100, 100});
        // Posts first: the board then covers them from y 46 up and seems to hang in front.
        sketch.box({14, 10}, {24, 60}, colors::hazardBlack).box({76, 10}, {86, 60}, colors::hazardBlack);
        sketch.rounded({4, 46}, {96, 82}, 8, colors::barrierWhite);
        for (float x = 10; x < 90; x += 26)
            sketch.polygon({{x, 50}, {x + 13, 50}, {x + 21, 78}, {x + 8, 78}}, colors::barrierRed);
        return sketch.sprite("barrier-icon");
    });
}

engine::Sprite sanitizerBottle() {
    return drawnOnce([] {
        // The sketch is 4 to 5 like the rectangle it is shown in; the HUD uses 112 x 140.
        PictureSketch sketch({80, 100});
        sketch.box({34, 80}, {46, 96}, colors::white).box({34, 90}, {62, 96}, colors::white); // pump
        sketch.rounded({26, 70}, {54, 82}, 3, colors::policeBlueDark);
        sketch.rounded({12, 4}, {68, 74}, 14, colors::shieldEdge);
        sketch.rounded({20, 18}, {60, 52}, 6, colors::white);
        // Both bars are centred on {40, 35}, the middle of the white label.
        sketch.box({36, 24}, {44, 46}, colors::policeRed)
            .box({29, 31}, {51, 39}, colors::policeRed); // a cross
        return sketch.sprite("sanitizer-bottle");
    });
}

engine::Sprite pauseIcon() {
    return drawnOnce([] {
        PictureSketch sketch({100, 100});
        // The bars mirror each other about x 50: 24 to 42 and 58 to 76.
        sketch.rounded({24, 18}, {42, 82}, 5, colors::white).rounded({58, 18}, {76, 82}, 5, colors::white);
        return sketch.sprite("pause-icon");
    });
}

engine::Sprite joystickBase() {
    return drawnOnce([] {
        PictureSketch sketch({100, 100});
        // Both parts of the base are translucent, so what lies behind the joystick still shows
        // through.
        sketch.disc({50, 50}, 49, colors::white.withAlpha(0.16f));
        sketch.ring({50, 50}, 47, 3, colors::white.withAlpha(0.55f));
        return sketch.sprite("joystick-base");
    });
}

engine::Sprite joystickKnob() {
    return drawnOnce([] {
        PictureSketch sketch({100, 100});
        sketch.disc({50, 50}, 48, colors::white.withAlpha(0.85f));
        sketch.disc({50, 50}, 30, colors::policeBlue);
        return sketch.sprite("joystick-knob");
    });
}

engine::Sprite coin() {
    return drawnOnce([] {
        PictureSketch sketch({100, 100});
        sketch.disc({50, 50}, 46, colors::badgeGold);
        // The darker disc leaves a gold rim 12 wide.
        sketch.disc({50, 50}, 34, engine::Color::hex(0xD99A1E));
        sketch.rounded({44, 26}, {56, 74}, 5, colors::badgeGold);
        return sketch.sprite("coin");
    });
}

engine::Sprite dna() {
    return drawnOnce([] {
        PictureSketch sketch({100, 100});
        constexpr int steps = 9;
        for (int i = 0; i < steps; ++i) {
            // Nine rungs rise from y 10 to y 90 in steps of 10; dividing by steps - 1 puts the
            // last one exactly at the end.
            const float y = 10 + 80.0f * static_cast<float>(i) / (steps - 1);
            // An eighth of a turn per rung: the swing is 0 at rung 0, 26 at rung 2, about 0 at
            // rung 4 and -26 at rung 6. The sign change swaps the strands' sides, which makes them
            // cross at the middle.
            const float swing = 26 * std::sin(static_cast<float>(i) * std::numbers::pi_v<float> / 4);
            sketch.line({50 - swing, y}, {50 + swing, y}, 4, colors::white.withAlpha(0.8f));
            sketch.disc({50 - swing, y}, 7, colors::policeBlue);
            sketch.disc({50 + swing, y}, 7, colors::kiosk);
        }
        return sketch.sprite("dna");
    });
}

} // namespace scenes::patrol::hudArt
