#pragma once

#include "engine/core/Handle.hpp"
#include "engine/ui/CallbackList.hpp"
#include "engine/ui/Selectable.hpp"

#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Text;

// A one-line text box. A click focuses it; while focused it takes the text typed each frame
// (through Input), Backspace deletes the last character, and Return, Escape or a press anywhere
// else ends the edit. Typing always adds at the end.
//
// Whatever enters the text, typed or set from code, passes the same checks, one character at a
// time: the content type's characters only, no control characters, at most `characterLimit`
// characters (0: no limit). Characters are UTF-8 code points, never bytes, so a limit or a
// Backspace never splits a letter; malformed UTF-8 is dropped.
class InputField : public Selectable {
public:
    enum class ContentType {
        Standard,      // any printable text
        IntegerNumber, // digits, with a minus sign only in front
        DecimalNumber, // digits, one point, a minus sign only in front
        Alphanumeric   // ASCII letters and digits
    };

    CallbackList<std::string> onValueChanged; // after every change of the text
    CallbackList<std::string> onEndEdit;      // when an edit ends, with the final text

    const std::string& text() const { return text_; }
    void setText(std::string_view text) { set(text, true); }
    void setTextWithoutNotify(std::string_view text) { set(text, false); }
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void setContentType(ContentType type);

    // The label that shows the text, and the object shown instead while the text is empty.
    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* text);
    GameObject* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(GameObject* placeholder);

    // As if the player typed `text` over the old one and confirmed it: the text is set (with
    // onValueChanged), then the edit ends (onEndEdit). What automation scripts use.
    void submit(std::string_view text);

    bool isFocused() const;
    void activate();   // takes the focus
    void deactivate(); // ends the edit when focused

    // Typing, as the UiSystem delivers it to the focused field.
    void type(std::string_view typed);
    void deleteBackward();

    void awake() override;
    void onDisable() override;
    void onPointerClick(const PointerEventData&) override { activate(); }

private:
    friend class UiSystem;
    void set(std::string_view text, bool notify);
    // `text` with as many characters of `more` appended as pass the checks.
    std::string accepted(std::string text, std::string_view more) const;
    void changed(bool notify);

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    Handle<Text> textComponent_;
    Handle<GameObject> placeholder_;
};

} // namespace engine
