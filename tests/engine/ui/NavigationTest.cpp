/*
 * Moves a selection between controls with keys and gamepad buttons, and checks which control is
 * selected and what gets pressed. The fixture lays the controls out at fixed places and logs each
 * button click or toggle change by name. With nothing selected, the first navigation key just
 * picks a control and later keys move or press. Layers on top, disabled controls, pointer presses
 * and a focused input field each change who owns the selection or the keys.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/FocusFrame.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiFixture.hpp"

#include <gmock/gmock.h>
#include <string>
#include <vector>

using namespace engine;
using namespace enginetest;

namespace {

// A panel of two rows: Play alone on top, Left and Right below it, and Quit at the bottom; a
// pause button that has keys of its own; a toggle; and a dim layer that can cover the panel.
class NavigationTest : public UiFixture {
protected:
    NavigationTest() {
        // The first row names the tuple type and the braced rows after it take theirs from it, so
        // it must stay written out.
        for (const auto& [name, x, y] : {std::tuple{"Play", 540.0f, 1500.0f},
                                         {"Left", 340.0f, 1200.0f},
                                         {"Right", 740.0f, 1200.0f},
                                         {"Quit", 540.0f, 900.0f}})
            add(name, {x, y});
        // Highest on the screen, so it would come first in reading order if it could be navigated
        // to.
        add("Pause", {100, 1800}).setNavigable(false);
        sound = &control<Toggle>("Sound", {540, 600}, {300, 120});
        sound->onValueChanged.add([this](bool on) { pressed.push_back(on ? "Sound on" : "Sound off"); });
        frames(1);
    }

    Button& add(const std::string& name, Vector2 centre) {
        Button& b = control<Button>(name, centre, {300, 150});
        // The name is copied into the callback, because the parameter may refer to a temporary
        // that is gone when add() returns.
        b.onClick.add([this, name] { pressed.push_back(name); });
        return b;
    }
    void key(const char* name) {
        queue().keyPress(name);
        frames(1);
    }
    void pad(GamepadButton button) {
        queue().gamepadButtonPress(button);
        frames(1);
    }
    std::string selected() {
        Selectable* s = ui().selected();
        // Nothing selected is a null pointer; returning an empty name for it lets the tests
        // compare plain strings.
        return s ? s->gameObject().name() : "";
    }

    Toggle* sound = nullptr;
    std::vector<std::string> pressed;
};

TEST_F(NavigationTest, TheFirstKeyOnlySelectsTheFirstControlInReadingOrder) {
    EXPECT_EQ(selected(), "");
    key("Return");
    EXPECT_EQ(selected(), "Play");
    EXPECT_TRUE(pressed.empty()) << "the first press shows where the selection is";
    EXPECT_EQ(ui().selected()->state(), Selectable::State::Highlighted);

    std::vector<std::string> order{selected()};
    for (int i = 0; i < 5; ++i) {
        key("Tab");
        order.push_back(selected());
    }
    EXPECT_THAT(order, ::testing::ElementsAre("Play", "Left", "Right", "Quit", "Sound", "Play"))
        << "rows from the top, each from the left; round the end; never the pause button";
    queue().keyDown("Left Shift");
    key("Tab");
    queue().keyUp("Left Shift");
    // Going backwards from Play, the first control, wraps round to the last.
    EXPECT_EQ(selected(), "Sound");
}

TEST_F(NavigationTest, ArrowsAndTheDpadMoveToTheNearestControlThatWay) {
    // Nothing is selected yet, so this press picks Play and does not move.
    key("Down");
    const struct {
        const char* key;
        // Left and Right lie equally far from Play and from Quit, 200 to the side and 300 up or
        // down, and the tie goes to Left. With nothing further that way the selection stays put:
        // Right from Right, and Up from Play, as the pause button does not count.
        const char* then;
    } moves[] = {{"Down", "Left"}, {"Right", "Right"}, {"Right", "Right"}, {"Down", "Quit"},
                 {"Up", "Left"},   {"Up", "Play"},     {"Up", "Play"}};
    for (const auto& m : moves) {
        key(m.key);
        EXPECT_EQ(selected(), m.then) << m.key;
    }
    pad(GamepadButton::DpadDown);
    pad(GamepadButton::DpadRight);
    EXPECT_EQ(selected(), "Right");
}

TEST_F(NavigationTest, EnterAndTheSouthButtonPressTheSelectedControl) {
    key("Tab");
    key("Return");
    key("Keypad Enter");
    pad(GamepadButton::South);
    EXPECT_THAT(pressed, ::testing::ElementsAre("Play", "Play", "Play"));
    // Four steps from Play: Left, Right, Quit, Sound.
    for (int i = 0; i < 4; ++i)
        key("Tab");
    key("Return");
    EXPECT_EQ(pressed.back(), "Sound on") << "a toggle flips";
}

// A panel over the controls, or a control that can no longer be pressed, takes the selection;
// the first control of what shows instead is selected, and a pointer press ends the navigation.
TEST_F(NavigationTest, TheSelectionFollowsWhatShowsAndAPointerPressEndsIt) {
    key("Tab");
    key("Tab");
    ASSERT_EQ(selected(), "Left");
    // As large as the canvas, so it covers all the controls, and positions inside it match canvas
    // positions.
    GameObject& dim = box("Dim", {540, 960}, {1080, 1920});
    dim.addComponent<Image>();
    Button& ok = control<Button>("Ok", {540, 960}, {300, 150}, &dim);
    ok.onClick.add([this] { pressed.push_back("Ok"); });
    frames(1);
    EXPECT_EQ(selected(), "Ok") << "only the panel's control can be reached";
    key("Return");
    EXPECT_THAT(pressed, ::testing::ElementsAre("Ok"));

    dim.setActive(false);
    frames(1);
    // The selection starts again from the first control in reading order and does not return to
    // Left, where it was before the panel opened.
    EXPECT_EQ(selected(), "Play");
    GameObject& play = *engine.find("Play");
    play.getComponent<Button>()->setInteractable(false);
    frames(1);
    EXPECT_EQ(selected(), "Left");

    tap(*engine.find("Quit"));
    EXPECT_EQ(selected(), "") << "a pointer press ends the navigation";
    // The selection must also stay empty in later frames, although the frames above picked a new
    // control whenever the selected one was lost.
    frames(2);
    EXPECT_EQ(selected(), "");
}

// While an input field has the focus, Tab and Enter are the field's.
TEST_F(NavigationTest, AFocusedInputFieldKeepsItsKeys) {
    InputField& field = control<InputField>("Name", {540, 300}, {600, 120});
    frames(1);
    field.activate();
    frames(1);
    key("Tab");
    // Outside a field this Tab would have selected Play.
    EXPECT_EQ(selected(), "");
    key("Return");
    EXPECT_EQ(ui().focusedField(), nullptr) << "Enter ends the edit";
    // The Enter that ends the edit must not press a button as well.
    EXPECT_TRUE(pressed.empty());
}

// The frame lies round the selected control, a margin larger, and shows only while one is selected.
TEST_F(NavigationTest, TheFocusFrameCoversTheSelectedControl) {
    GameObject& frameObject = engine.createObject("Frame", &canvasObject.transform());
    auto& frame = frameObject.addComponent<FocusFrame>();
    frame.margin = 10;
    // The frame shows and hides this child, so the tests read its active state.
    GameObject& look = engine.createObject("Look", &frameObject.transform());
    frames(1);
    EXPECT_FALSE(look.activeSelf());

    key("Tab");
    key("Tab");
    // An extra frame lets the frame catch up with the selection made by the last key.
    frames(1);
    EXPECT_TRUE(look.activeSelf());
    const UiRect shown = RectTransform::of(frameObject).screenRect();
    const UiRect left = RectTransform::of(*engine.find("Left")).screenRect();
    EXPECT_NEAR(shown.x, left.x - 10, 0.01f);
    EXPECT_NEAR(shown.y, left.y - 10, 0.01f);
    // The margin of 10 is added on both sides, so the size grows by 20 while the corner moves by
    // 10.
    EXPECT_NEAR(shown.width, left.width + 20, 0.01f);
    EXPECT_NEAR(shown.height, left.height + 20, 0.01f);
}

} // namespace
