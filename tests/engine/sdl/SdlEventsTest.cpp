/*
 * Feeds SDL events into the engine and checks what input, scripts, text fields and the window make
 * of them. Hand-made events go into SDL's real queue, pump passes them on, and one engine frame
 * then makes the result visible to the queries. Where a test looks at what pump does by itself,
 * such as starting text input or turning the window, it calls pump without that frame. SDL's queue
 * is shared by the whole process, so leftovers have to be drained before a test sends its own
 * events.
 */
#include "engine/sdl/SdlEvents.hpp"

#include "engine/input/Input.hpp"
#include "engine/sdl/SdlFixture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

#include <gmock/gmock.h>

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

class SdlEventsTest : public SdlFixture {
protected:
    void SetUp() override {
        SdlFixture::SetUp();
        // Made here and not in a constructor, because the window exists only once the base SetUp
        // has opened it.
        events = std::make_unique<SdlEvents>(window);
        events->pump(engine); // whatever SDL had queued from opening the window
        frames(1);
        journal.clear();
    }

    // Pushes the events through SDL's own queue, then runs one frame the way the loop does.
    void deliver(std::vector<SDL_Event> pushed) {
        // A failed ASSERT returns from this helper alone; the test body goes on with the failure
        // recorded.
        for (SDL_Event& event : pushed)
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        events->pump(engine);
        frames(1);
    }

    // The last argument is the mouse's id. SDL_TOUCH_MOUSEID there marks a press that SDL derived
    // from a touch.
    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, unlike the pixels of
    // mouse events.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // A nonzero repeat marks a key-down made by auto-repeat while the key was already held.
    static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    // Axis values run from -32768 to 32767, so the two ends differ in size by one.
    static SDL_Event stick(Uint8 axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = axis;
        e.caxis.value = value;
        return e;
    }

    Input& input() { return Input::of(engine); }

    std::unique_ptr<SdlEvents> events;
    std::vector<std::string> journal;
};

TEST_F(SdlEventsTest, TheMouseIsThePointerAndFingersArePointersOfTheirOwnInPixels) {
    deliver({mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200)});
    EXPECT_TRUE(input().primaryDown());
    EXPECT_EQ(input().primaryPointer(), mousePointerId);
    EXPECT_EQ(input().pointerPosition(), Vector2(100, 200));
    deliver({mouseButton(SDL_MOUSEBUTTONUP, 110, 210)});
    EXPECT_TRUE(input().primaryUp());

    // A mouse press made up by SDL from a touch is the touch's, not a second pointer.
    deliver({finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 78, 0.1f, 0.1f),
             mouseButton(SDL_MOUSEBUTTONDOWN, 135, 120, SDL_TOUCH_MOUSEID)});
    // Only the two fingers count: 77 takes id 1 and 78 takes id 2. The point (0.5, 0.25) of a 270
    // by 480 window is pixel (135, 120), the same spot as the made-up mouse press.
    ASSERT_EQ(input().touchCount(), 2u);
    EXPECT_EQ(input().touches()[0].id, 1);
    EXPECT_EQ(input().touches()[0].position, Vector2(width * 0.5f, height * 0.25f));
    EXPECT_EQ(input().touches()[1].id, 2);
    // The lift gets a frame of its own, so id 1 is free before finger 79 arrives, while finger 78
    // keeps id 2.
    deliver({finger(SDL_FINGERUP, 77, 0.5f, 0.25f)});
    deliver({finger(SDL_FINGERDOWN, 79, 0.9f, 0.9f)}); // the free id is taken again
    EXPECT_NE(input().touch(1), nullptr);
    EXPECT_NE(input().touch(2), nullptr);
}

TEST_F(SdlEventsTest, KeysGoByTheirNamesWithoutRepeatsAndTheBackButtonIsEscape) {
    deliver({key(SDL_KEYDOWN, SDLK_c), key(SDL_KEYDOWN, SDLK_SPACE), key(SDL_KEYDOWN, SDLK_LEFT)});
    EXPECT_TRUE(input().keyDown("C"));
    EXPECT_TRUE(input().keyDown("Space"));
    EXPECT_EQ(input().horizontal(), -1);
    // C comes again as a repeat, so it stays held without counting as newly pressed. Its first
    // press ended with the frame before, so a true keyDown here could only come from the repeat.
    deliver({key(SDL_KEYDOWN, SDLK_c, 1), key(SDL_KEYUP, SDLK_LEFT)});
    EXPECT_FALSE(input().keyDown("C"));
    EXPECT_TRUE(input().keyHeld("C"));
    EXPECT_TRUE(input().keyUp("Left"));
    deliver({key(SDL_KEYDOWN, SDLK_AC_BACK)});
    EXPECT_TRUE(input().backDown());
}

TEST_F(SdlEventsTest, TheLeftStickIsTheAxesWithUpPositive) {
    // SDL's stick y grows downwards, so -32768 is fully up and has to turn into +1. Both ends of
    // the uneven range must reach 1, and the trigger sent along with them must not disturb the
    // stick.
    deliver({stick(SDL_CONTROLLER_AXIS_LEFTX, 32767), stick(SDL_CONTROLLER_AXIS_LEFTY, -32768),
             stick(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767)});
    EXPECT_FLOAT_EQ(input().gamepadAxis(GamepadAxis::LeftX), 1);
    EXPECT_FLOAT_EQ(input().gamepadAxis(GamepadAxis::LeftY), 1);
    EXPECT_FLOAT_EQ(input().vertical(), 1);
}

// SDL names face buttons by the Xbox layout: A is South, B East (the back key), X West, Y North.
TEST_F(SdlEventsTest, PadButtonsArriveByTheirPlaceAndUnpluggingLetsThemGo) {
    auto button = [](Uint32 type, Uint8 which) {
        SDL_Event e{};
        e.type = type;
        e.cbutton.button = which;
        return e;
    };
    deliver({button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A),
             button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B),
             button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
             button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_GUIDE)});
    EXPECT_TRUE(input().gamepadButtonDown(GamepadButton::South));
    EXPECT_TRUE(input().backDown());
    EXPECT_FLOAT_EQ(input().horizontal(), -1);
    // The d-pad press from the first batch is not released here, so it and Y are both held when
    // the pad is unplugged.
    deliver({button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A),
             button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_Y)});
    EXPECT_TRUE(input().gamepadButtonUp(GamepadButton::South));
    EXPECT_TRUE(input().gamepadButtonDown(GamepadButton::North));

    SDL_Event unplugged{};
    unplugged.type = SDL_CONTROLLERDEVICEREMOVED;
    // The removal names pad 99 while the presses carried id 0, and the held buttons are let go all
    // the same.
    unplugged.cdevice.which = 99;
    deliver({unplugged});
    EXPECT_FALSE(input().gamepadButtonHeld(GamepadButton::North));
    EXPECT_FALSE(input().gamepadButtonHeld(GamepadButton::DpadLeft));
    EXPECT_FLOAT_EQ(input().horizontal(), 0);
}

TEST_F(SdlEventsTest, FocusAndMinimisingReachScriptsOncePerChange) {
    engine.createObject("listener").addComponent<Recorder>(journal, "s");
    frames(1);
    journal.clear();
    // Minimised and hidden both mean paused, so the second of them must add nothing to the
    // journal. Restored and shown mirror this on the way back.
    deliver({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
             windowEvent(SDL_WINDOWEVENT_HIDDEN)});
    deliver({windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_SHOWN),
             windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    // Leaving out the first letter matches "Update" and "update" alike, so the per-frame lines
    // drop out and only the changes of state remain.
    std::erase_if(journal, [](const std::string& line) { return line.find("pdate") != std::string::npos; });
    // The engine hands out a frame's focus changes before its pause changes.
    EXPECT_THAT(journal, ElementsAre("s.blur", "s.pause", "s.focus", "s.resume"));
    EXPECT_FALSE(engine.quitRequested());
}

TEST_F(SdlEventsTest, ClosingTheWindowQuits) {
    deliver({windowEvent(SDL_WINDOWEVENT_CLOSE)});
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(SdlEventsTest, TextIsTypedIntoTheFocusedField) {
    GameObject& canvas = engine.createObject("Canvas");
    canvas.addComponent<Canvas>();
    GameObject& fieldObject = engine.createObject("field", &canvas.transform());
    RectTransform::of(fieldObject).setSizeDelta({600, 100});
    InputField& field = fieldObject.addComponent<InputField>();
    frames(1);
    field.activate();
    events->pump(engine); // focus seen: SDL's text input starts

    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // SDL hands text over as UTF-8: here one byte for the h and two for the accented letter, then
    // the terminator, in the event's own fixed-size array.
    std::strcpy(typed.text.text, "h\xc3\xa9");
    deliver({typed});
    EXPECT_EQ(field.text(), "h\xc3\xa9");
    EXPECT_TRUE(SDL_IsTextInputActive());

    field.deactivate();
    // Losing focus does not stop SDL's text input until pump sees it, hence this call before the
    // check.
    events->pump(engine);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlEventsTest, AResizedWindowResizesTheScreenAndTheNextFrame) {
    EXPECT_EQ(engine.screen().width, width);
    SDL_SetWindowSize(window->window(), 300, 400);
    // The pump alone brings the new size into the screen. The frame after it is then drawn at 300
    // by 400 instead of the 270 by 480 the window opened with.
    events->pump(engine);
    EXPECT_EQ(engine.screen().width, 300);
    EXPECT_EQ(engine.screen().height, 400);
    frames(1);
    const auto pixels = renderer->captureFrame();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 300);
    EXPECT_EQ(pixels->height, 400);
}

// A scene that asks for landscape turns the portrait window (the game's own resize reported back
// is not the player's); once the player sizes the window, requests leave it as they have it.
TEST_F(SdlEventsTest, AnOrientationRequestTurnsTheWindowUntilThePlayerSizesIt) {
    // Asks SDL itself, so the checks see the real window rather than the engine's record of it.
    auto windowSize = [&] {
        int w = 0, h = 0;
        SDL_GetWindowSize(window->window(), &w, &h);
        return std::pair{w, h};
    };
    auto resized = [](std::pair<int, int> size) {
        SDL_Event e = windowEvent(SDL_WINDOWEVENT_RESIZED);
        e.window.data1 = size.first;
        e.window.data2 = size.second;
        return e;
    };
    engine.screen().requestedOrientation = Screen::Orientation::Landscape;
    events->pump(engine);
    const auto turned = windowSize();
    EXPECT_GT(turned.first, turned.second);
    EXPECT_EQ(engine.screen().orientation(), Screen::Orientation::Landscape);

    // Sends back the size that the request itself produced. If this counted as the player's, the
    // portrait request below would leave the window wide.
    deliver({resized(turned)});
    engine.screen().requestedOrientation = Screen::Orientation::Portrait;
    events->pump(engine);
    EXPECT_LT(windowSize().first, windowSize().second) << "the game's own resize was not the player's";
    EXPECT_EQ(engine.screen().orientation(), Screen::Orientation::Portrait);

    // The portrait request is still in force and 600 by 400 is wide, so a window that still
    // followed requests would be turned. The extra pump after the delivery gives it one more
    // chance to do so.
    SDL_SetWindowSize(window->window(), 600, 400);
    deliver({resized({600, 400})});
    events->pump(engine);
    EXPECT_EQ(windowSize(), (std::pair{600, 400})) << "the player's size stays";
}

// A window size the player chose on the command line is theirs from the start.
TEST_F(SdlEventsTest, AWindowSizedByThePlayerIgnoresOrientationRequests) {
    // A second SdlEvents on the same window. The fixture's own is not pumped after the request,
    // since it would turn the window, so deliver() has no place in this test.
    SdlEvents chosen(window, /*playerSized=*/true);
    engine.screen().requestedOrientation = Screen::Orientation::Landscape;
    chosen.pump(engine);
    int w = 0, h = 0;
    SDL_GetWindowSize(window->window(), &w, &h);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
}

} // namespace
