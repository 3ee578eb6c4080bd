/*
 * Pushes raw pointer, key, gamepad and text events into the input queue and checks the state that
 * scripts can read afterwards. A push changes nothing by itself: the next frame takes the queued
 * events and works out what is down, held or up for that frame. Down and up last one frame, held
 * lasts as long as the press. Each test therefore alternates between pushing events and calling
 * frames(1).
 */
#include "engine/input/Input.hpp"

#include "engine/core/EngineFixture.hpp"
#include "engine/input/Keys.hpp"

#include <gmock/gmock.h>

using namespace engine;
using namespace enginetest;

namespace {

class InputTest : public EngineFixture {
protected:
    // Input::of adds the system to the engine on first use and returns that same one afterwards,
    // so this reference and the queue below serve the whole test.
    Input& input = Input::of(engine);
    InputQueue& queue = input.queue();
};

TEST_F(InputTest, OfFindsTheOneInputItAddedBefore) {
    EXPECT_EQ(&Input::of(engine), &input);
    EXPECT_EQ(engine.system<Input>(), &input);
}

TEST_F(InputTest, PrimaryPressIsDownHeldAndUpInTheRightFrames) {
    queue.pointerDown(mousePointerId, {10, 20});
    frames(1);
    EXPECT_TRUE(input.primaryDown());
    EXPECT_TRUE(input.primaryHeld());
    EXPECT_FALSE(input.primaryUp());
    EXPECT_EQ(input.pointerPosition(), Vector2(10, 20));

    queue.pointerMove(mousePointerId, {30, 40});
    frames(1);
    EXPECT_FALSE(input.primaryDown());
    EXPECT_TRUE(input.primaryHeld());
    EXPECT_EQ(input.pointerPosition(), Vector2(30, 40));
    // The mouse counts as a touch as well, so code that reads touches works with either.
    ASSERT_EQ(input.touchCount(), 1u);
    EXPECT_EQ(input.touches()[0].phase, Touch::Phase::Moved);
    // The start position stays where the press began while the pointer moves on.
    EXPECT_EQ(input.touches()[0].startPosition, Vector2(10, 20));

    queue.pointerUp(mousePointerId, {30, 40});
    frames(1);
    EXPECT_FALSE(input.primaryHeld());
    EXPECT_TRUE(input.primaryUp());
    // The released touch stays listed for this one frame, so that its end can be seen, and is gone
    // in the next.
    ASSERT_EQ(input.touchCount(), 1u);
    EXPECT_EQ(input.touches()[0].phase, Touch::Phase::Ended);

    frames(1);
    EXPECT_FALSE(input.primaryUp());
    EXPECT_EQ(input.touchCount(), 0u);
}

TEST_F(InputTest, ATapWithinOneFrameIsStillSeenAsDownHeldAndUp) {
    queue.tap(mousePointerId, {5, 5});
    frames(1);
    EXPECT_TRUE(input.primaryDown());
    // Held is true here although the release came in the same frame; after a press in an earlier
    // frame, the release frame reports held as false.
    EXPECT_TRUE(input.primaryHeld());
    EXPECT_TRUE(input.primaryUp());
    frames(1);
    EXPECT_FALSE(input.primaryHeld());
}

TEST_F(InputTest, TheFirstFingerIsPrimaryAndASecondIsOnlyATouch) {
    queue.pointerDown(1, {100, 100});
    queue.pointerDown(2, {500, 500});
    frames(1);
    EXPECT_EQ(input.primaryPointer(), 1);
    EXPECT_EQ(input.pointerPosition(), Vector2(100, 100));
    EXPECT_EQ(input.touchCount(), 2u);

    // The second finger's release comes first in the queue and must not end or move the primary
    // pointer, which stays with finger 1.
    queue.pointerUp(2, {500, 500});
    queue.pointerMove(1, {120, 100});
    frames(1);
    EXPECT_FALSE(input.primaryUp()); // the second finger lifting is not the primary release
    EXPECT_TRUE(input.primaryHeld());
    EXPECT_EQ(input.pointerPosition(), Vector2(120, 100));
}

TEST_F(InputTest, ABrokenEventStreamNeitherSticksNorInventsPresses) {
    queue.pointerUp(3, {1, 1}); // release of nothing
    frames(1);
    EXPECT_FALSE(input.primaryUp());
    // The stray release is dropped altogether, so readers of the frame's events do not see it
    // either.
    EXPECT_TRUE(input.frameEvents().empty());

    queue.pointerDown(1, {0, 0});
    queue.pointerDown(1, {9, 9}); // the back end missed the up in between
    frames(1);
    EXPECT_EQ(input.touchCount(), 1u);
    EXPECT_EQ(input.pointerPosition(), Vector2(9, 9));
    // Both events are kept, but the second down is turned into a move, so no second press is
    // reported.
    ASSERT_EQ(input.frameEvents().size(), 2u);
    EXPECT_EQ(input.frameEvents()[1].type, InputEvent::Type::PointerMove);
}

TEST_F(InputTest, KeysAreDownHeldAndUpByNameWhateverTheCase) {
    queue.keyDown("Escape");
    queue.keyDown("a");
    frames(1);
    EXPECT_TRUE(input.keyDown(keys::escape));
    // Escape doubles as the back key.
    EXPECT_TRUE(input.backDown());
    EXPECT_TRUE(input.keyDown("A"));
    EXPECT_TRUE(input.keyHeld("escape"));

    queue.keyDown("Escape"); // auto-repeat while held
    frames(1);
    // A repeated down of a held key is not a new press; otherwise holding Escape would go back
    // again and again.
    EXPECT_FALSE(input.backDown());
    EXPECT_TRUE(input.keyHeld(keys::escape));

    // Matches the press of "Escape" despite the different case, or the key would stay held.
    queue.keyUp("ESCAPE");
    frames(1);
    EXPECT_TRUE(input.keyUp(keys::escape));
    EXPECT_FALSE(input.keyHeld(keys::escape));
    EXPECT_TRUE(input.keyHeld("A"));
}

// Keys to hold and stick values to send, followed by the two axis values expected from them.
struct AxisCase {
    std::vector<const char*> held;
    float stickX, stickY;
    float horizontal, vertical;
};

class InputAxisTest : public InputTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(InputAxisTest, KeysAndStickMakeTheAxes) {
    const AxisCase& c = GetParam();
    for (const char* key : c.held)
        queue.keyDown(key);
    // Both stick values go in even when zero, together with the keys, so each row is settled
    // within one frame.
    queue.gamepadAxis(GamepadAxis::LeftX, c.stickX);
    queue.gamepadAxis(GamepadAxis::LeftY, c.stickY);
    frames(1);
    EXPECT_FLOAT_EQ(input.horizontal(), c.horizontal);
    EXPECT_FLOAT_EQ(input.vertical(), c.vertical);
}

// Each axis is decided by itself: with "D" held and the stick at (-0.8, 0.5), the key gives
// horizontal 1 while vertical stays 0.5. Opposite keys cancel to 0. Stick values outside the dead
// zone pass unscaled, so 0.6 stays 0.6, and 7 is cut to 1.
INSTANTIATE_TEST_SUITE_P(Table, InputAxisTest,
                         ::testing::Values(AxisCase{{}, 0, 0, 0, 0},                //
                                           AxisCase{{"Right"}, 0, 0, 1, 0},         //
                                           AxisCase{{"A"}, 0, 0, -1, 0},            //
                                           AxisCase{{"W", "Left"}, 0, 0, -1, 1},    //
                                           AxisCase{{"Down"}, 0, 0, 0, -1},         //
                                           AxisCase{{"Left", "Right"}, 0, 0, 0, 0}, // both: none
                                           AxisCase{{}, 0.6f, -0.3f, 0.6f, -0.3f},  // the stick
                                           AxisCase{{}, 0.1f, -0.1f, 0, 0},         // in the dead zone
                                           AxisCase{{"D"}, -0.8f, 0.5f, 1, 0.5f},   // a key wins
                                           AxisCase{{}, 7.0f, -7.0f, 1, -1}));      // clamped

// A pad's buttons are down, held and up like keys; its East button is the back key, and its d-pad
// drives the axes as the arrow keys do.
TEST_F(InputTest, GamepadButtonsAreDownHeldAndUpAndTheDpadMakesTheAxes) {
    queue.gamepadButtonDown(GamepadButton::South);
    queue.gamepadButtonDown(GamepadButton::DpadLeft);
    queue.gamepadButtonDown(GamepadButton::DpadUp);
    frames(1);
    EXPECT_TRUE(input.gamepadButtonDown(GamepadButton::South));
    EXPECT_TRUE(input.gamepadButtonHeld(GamepadButton::South));
    EXPECT_FALSE(input.gamepadButtonDown(GamepadButton::West));
    EXPECT_FALSE(input.backDown());
    EXPECT_FLOAT_EQ(input.horizontal(), -1);
    EXPECT_FLOAT_EQ(input.vertical(), 1);

    queue.gamepadButtonDown(GamepadButton::South); // a second down of a held button means nothing
    queue.gamepadButtonUp(GamepadButton::DpadLeft);
    // Down and up within one frame, which still has to count as a press of back.
    queue.gamepadButtonPress(GamepadButton::East);
    frames(1);
    EXPECT_FALSE(input.gamepadButtonDown(GamepadButton::South));
    EXPECT_TRUE(input.gamepadButtonHeld(GamepadButton::South));
    EXPECT_TRUE(input.gamepadButtonUp(GamepadButton::DpadLeft));
    EXPECT_TRUE(input.backDown());
    // With left released no horizontal button remains, so the axis returns to 0.
    EXPECT_FLOAT_EQ(input.horizontal(), 0);

    queue.gamepadButtonUp(GamepadButton::North); // never pressed
    frames(1);
    EXPECT_FALSE(input.gamepadButtonUp(GamepadButton::North));
    EXPECT_FALSE(input.backDown());
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    queue.text("ab");
    queue.text("\xC3\xA9"); // é
    frames(1);
    // Text pushed in several pieces is joined in order, and the two bytes of the accented letter
    // stay together.
    EXPECT_EQ(input.typedText(), "ab\xC3\xA9");
    frames(1);
    EXPECT_EQ(input.typedText(), "");
}

TEST_F(InputTest, EventsPushedDuringAFrameArriveInTheNext) {
    class Pusher : public Script {
    public:
        void update() override {
            Input& in = Input::of(engine());
            // Read before the push below, so each entry shows what the frame began with.
            seenDown.push_back(in.primaryDown());
            if (time().frameCount == 1)
                in.queue().pointerDown(mousePointerId, {1, 1});
        }
        std::vector<bool> seenDown;
    };
    auto& pusher = engine.createObject("pusher").addComponent<Pusher>();
    frames(3);
    // The push in frame 1 comes after that frame's events were taken, so the press shows in frame
    // 2 and is no longer new in frame 3.
    EXPECT_THAT(pusher.seenDown, ::testing::ElementsAre(false, true, false));
}

} // namespace
