/*
 * Presses, drags and releases fingers on a joystick whose base appears under the finger, and
 * checks the two axis values, the base and the knob. A value is the finger's distance from the
 * press point divided by the base radius times the handle range, with its length held to 1. Keys
 * and the gamepad stick supply the values while no finger holds the joystick.
 */
#include "engine/ui/FloatingJoystick.hpp"

#include "UiFixture.hpp"
#include "engine/ui/Image.hpp"

#include <cmath>

using namespace engine;
using namespace enginetest;

namespace {

// A joystick over the lower half of the screen, with a 200-unit base (radius 100) and a knob.
class FloatingJoystickTest : public UiFixture {
protected:
    FloatingJoystickTest() {
        joystick.setBackground(&RectTransform::of(base));
        auto& knobRect = RectTransform::of(knob);
        // Anchoring the knob to the middle of the base makes its anchored position the offset from
        // the centre, which the tests read directly.
        knobRect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        knobRect.setAnchoredPosition({0, 0});
        joystick.setHandle(&knobRect);
        frames(1);
    }
    void expectValues(float h, float v) {
        EXPECT_NEAR(joystick.horizontal(), h, 1e-4f);
        EXPECT_NEAR(joystick.vertical(), v, 1e-4f);
    }
    FloatingJoystick& joystick = control<FloatingJoystick>("joystick", {540, 480}, {1080, 960});
    // The base is a child of the joystick and the knob a child of the base, so these three members
    // must keep their order.
    GameObject& base = box("base", {0, 0}, {200, 200}, &joystick.gameObject());
    GameObject& knob = box("knob", {0, 0}, {80, 80}, &base);
    const Vector2 pressAt{300, 400}; // canvas
};

TEST_F(FloatingJoystickTest, AppearsWhereTheFingerGoesDownInsideItsArea) {
    base.addComponent<Image>();
    EXPECT_FALSE(base.activeSelf());
    press(screen({540, 1500}), 1); // the upper half: not its area
    EXPECT_FALSE(joystick.isHeld());
    EXPECT_FALSE(base.activeSelf());
    release(screen({540, 1500}), 1);

    press(screen(pressAt), 1);
    EXPECT_TRUE(joystick.isHeld());
    EXPECT_TRUE(base.activeSelf());
    const Vector2 centre = RectTransform::of(base).canvasRect().center();
    EXPECT_NEAR(centre.x, pressAt.x, 0.01f);
    EXPECT_NEAR(centre.y, pressAt.y, 0.01f);
    expectValues(0, 0);

    drag(screen(pressAt + Vector2{0, 60}), 1);
    // 60 units of a radius of 100.
    expectValues(0, 0.6f);
    EXPECT_NEAR(RectTransform::of(knob).anchoredPosition().y, 60, 1e-3f);

    release(screen(pressAt + Vector2{0, 60}), 1);
    EXPECT_FALSE(joystick.isHeld());
    EXPECT_FALSE(base.activeSelf());
    expectValues(0, 0);
    EXPECT_EQ(RectTransform::of(knob).anchoredPosition(), Vector2(0, 0));
}

struct DragCase {
    Vector2 drag; // canvas units from the press
    float deadZone, handleRange;
    float horizontal, vertical;
};

class JoystickDrag : public FloatingJoystickTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(JoystickDrag, DragGivesValuesInTheUnitCircle) {
    const DragCase& c = GetParam();
    joystick.setDeadZone(c.deadZone);
    joystick.setHandleRange(c.handleRange);
    press(screen(pressAt));
    drag(screen(pressAt + c.drag));
    expectValues(c.horizontal, c.vertical);
}

// The drag of {300, 400} is 500 long and keeps its direction when cut to length 1. {5, 5} is about
// 0.07 of the radius, inside the dead zone of 0.1. {15, 0} gives its plain 0.15, not a value
// rescaled from the zone's edge. A handle range of 2 turns 50 into 50 / (100 * 2) = 0.25.
INSTANTIATE_TEST_SUITE_P(Table, JoystickDrag,
                         ::testing::Values(DragCase{{50, 0}, 0, 1, 0.5f, 0},       //
                                           DragCase{{0, -100}, 0, 1, 0, -1},       // full down
                                           DragCase{{300, 400}, 0, 1, 0.6f, 0.8f}, // past the rim: clamped
                                           DragCase{{-700, 0}, 0, 1, -1, 0},       // far outside the area
                                           DragCase{{5, 5}, 0.1f, 1, 0, 0},        // in the dead zone
                                           DragCase{{15, 0}, 0.1f, 1, 0.15f, 0},   // past it
                                           DragCase{{50, 0}, 0, 2, 0.25f, 0}));    // a longer throw

TEST_F(FloatingJoystickTest, KeysAndStickDriveItWhenNoFingerIsDown) {
    queue().keyDown("Right");
    frames(1);
    expectValues(1, 0);
    press(screen(pressAt));
    // The Right key is still down, so the finger has to replace its value, not add to it: a sum
    // would give 0.5.
    drag(screen(pressAt + Vector2{-50, 0}));
    expectValues(-0.5f, 0); // the finger wins while down
    release(screen(pressAt + Vector2{-50, 0}));
    queue().keyUp("Right");
    queue().gamepadAxis(GamepadAxis::LeftY, 0.7f);
    frames(1);
    expectValues(0, 0.7f);
}

TEST_F(FloatingJoystickTest, OnlyTheFingerThatPressedDrivesIt) {
    press(screen(pressAt), 1);
    // This point also lies inside the joystick's area, so the second finger is ignored because the
    // first one holds the stick. If it counted, its drag of 100 would give a horizontal value of
    // 1.
    press(screen({900, 200}), 2);
    drag(screen({900 + 100, 200}), 2);
    expectValues(0, 0);
    release(screen({900, 200}), 2);
    EXPECT_TRUE(joystick.isHeld());
    joystick.gameObject().setActive(false); // hidden mid-drag: let go
    joystick.gameObject().setActive(true);
    EXPECT_FALSE(joystick.isHeld());
}

} // namespace
