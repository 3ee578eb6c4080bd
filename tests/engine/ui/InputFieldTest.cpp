/*
 * Feeds text, keys and taps to an input field and checks what it keeps and what it reports. The
 * fixture logs changes and finished edits in separate vectors, and its type() and key() helpers
 * each queue one event and run one frame, so the field has handled it when they return.
 */
#include "engine/ui/InputField.hpp"

#include "UiFixture.hpp"
#include "engine/input/Keys.hpp"
#include "engine/ui/Text.hpp"

#include <gmock/gmock.h>

using namespace engine;
using namespace enginetest;

namespace {

class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        GameObject& label = box("label", {300, 50}, {600, 100}, &field.gameObject());
        field.setTextComponent(&label.addComponent<Text>());
        field.onValueChanged.add([this](const std::string& t) { changes.push_back(t); });
        field.onEndEdit.add([this](const std::string& t) { ended.push_back(t); });
        frames(1);
    }
    void type(const std::string& text) {
        queue().text(text);
        frames(1);
    }
    void key(const char* name) {
        queue().keyPress(name);
        frames(1);
    }
    InputField& field = control<InputField>("age", {540, 960}, {600, 100});
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TakesTypedTextOnlyWhileFocused) {
    type("ignored");
    EXPECT_EQ(field.text(), "");
    tap(field.gameObject());
    EXPECT_TRUE(field.isFocused());
    type("Ab");
    type("c");
    key(keys::backspace);
    EXPECT_EQ(field.text(), "Ab");
    EXPECT_EQ(field.textComponent()->text(), "Ab");
    key(keys::enter);
    EXPECT_FALSE(field.isFocused());
    type("x");
    // Changes are reported once per text event, not per letter: "Ab" arrives as one. The "x" typed
    // after Enter leaves no trace.
    EXPECT_THAT(changes, ::testing::ElementsAre("Ab", "Abc", "Ab"));
    EXPECT_THAT(ended, ::testing::ElementsAre("Ab"));
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEdit) {
    tap(field.gameObject());
    type("7");
    tap(screen({100, 100}));
    EXPECT_FALSE(field.isFocused());
    // Submitting needs no focus; it reports both a change and a finished edit.
    field.submit("42"); // what an automation script does
    EXPECT_THAT(ended, ::testing::ElementsAre("7", "42"));
    EXPECT_THAT(changes, ::testing::ElementsAre("7", "42"));
}

TEST_F(InputFieldTest, IntegerFieldsTakeDigitsAndALeadingMinusOnly) {
    field.setContentType(InputField::ContentType::IntegerNumber);
    tap(field.gameObject());
    type("-12a3-4 ");
    EXPECT_EQ(field.text(), "-1234");
    field.setText("12.5x");
    // Text set by code passes the same filter as typed text. Characters are dropped one by one and
    // the number is not parsed, so 12.5 becomes 125.
    EXPECT_EQ(field.text(), "125");
    field.setContentType(InputField::ContentType::DecimalNumber);
    field.setText("-1.5.2");
    // The first point stays and the second is dropped.
    EXPECT_EQ(field.text(), "-1.52");
}

TEST_F(InputFieldTest, LimitsCountLettersNotBytes) {
    field.setCharacterLimit(3);
    tap(field.gameObject());
    // Each of these letters takes two bytes in UTF-8, so three letters are six bytes. Counting
    // bytes would cut the second letter in half, and backspace must remove both bytes of a letter.
    type("\xC3\xA9\xC3\xA8\xC3\xAA\xC3\xAB"); // éèêë
    EXPECT_EQ(field.text(), "\xC3\xA9\xC3\xA8\xC3\xAA");
    key(keys::backspace);
    EXPECT_EQ(field.text(), "\xC3\xA9\xC3\xA8");
    field.setText("a\xFF\tb\nc"); // a stray byte and control characters are dropped
    // All three letters fit the limit of 3, so the dropped characters do not use it up.
    EXPECT_EQ(field.text(), "abc");
}

} // namespace
