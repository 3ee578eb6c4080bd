/*
 * Keeps the field's text valid by building each candidate through accepted(), whether it comes
 * from typing, from code or from a changed rule. If the candidate differs from the current text it
 * is stored, and changed() updates the label and placeholder before telling listeners. Deleting
 * skips the checks, as it only removes a whole character from the end. Focus is held by the
 * UiSystem, so the field asks it instead of keeping a flag of its own.
 */
#include "engine/ui/InputField.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

#include <vector>

namespace engine {

namespace {

// Splits UTF-8 into code points, leaving out bytes that do not form one.
std::vector<std::string_view> codePoints(std::string_view text) {
    std::vector<std::string_view> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the length: 110 starts two bytes, 1110 three, 11110
        // four. A stray continuation byte gives 0.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xe  ? 3
                                   : (lead >> 3) == 0x1e ? 4
                                                         : 0;
        // The length is tested first, so a character cut off at the end of the text is not read
        // past it.
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
        if (valid)
            points.push_back(text.substr(i, length));
        // After a bad byte the scan moves on by one, so a good character right behind it is still
        // found.
        i += valid ? length : 1;
    }
    return points;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether one more code point may follow `text` under the content type.
bool allowed(InputField::ContentType type, const std::string& text, std::string_view point) {
    // Points from codePoints() hold at least one byte, which front() relies on.
    const char c = point.front();
    if (point.size() == 1 && (static_cast<unsigned char>(c) < 0x20 || c == 0x7f))
        return false; // control characters never belong in a one-line field
    switch (type) {
    case InputField::ContentType::Standard:
        return true;
    case InputField::ContentType::Alphanumeric:
        return point.size() == 1 && (isDigit(c) || isAsciiLetter(c));
    case InputField::ContentType::IntegerNumber:
        return point.size() == 1 && (isDigit(c) || (c == '-' && text.empty()));
    case InputField::ContentType::DecimalNumber:
        // The check sees only the text before this character, so a second point or a later minus
        // is refused as it arrives.
        return point.size() == 1 && (isDigit(c) || (c == '-' && text.empty()) ||
                                     (c == '.' && text.find('.') == std::string::npos));
    }
    return false;
}

} // namespace

std::string InputField::accepted(std::string text, std::string_view more) const {
    std::size_t count = codePoints(text).size();
    for (std::string_view point : codePoints(more)) {
        // Only accepted characters count towards the limit. A text already at the limit takes
        // nothing more.
        if (characterLimit_ > 0 && count >= static_cast<std::size_t>(characterLimit_))
            break;
        // A refused character is skipped and the rest goes on: "12-3" in an IntegerNumber field
        // becomes "123".
        if (!allowed(contentType_, text, point))
            continue;
        text += point;
        ++count;
    }
    return text;
}

void InputField::set(std::string_view text, bool notify) {
    // Starts from an empty text, so a leading minus in the new text is allowed.
    std::string next = accepted({}, text);
    if (next == text_)
        return;
    text_ = std::move(next);
    changed(notify);
}

void InputField::changed(bool notify) {
    // Label and placeholder are updated first, so a listener that looks at them finds them
    // matching the text.
    if (auto* label = textComponent_.get())
        label->setText(text_);
    if (auto* shown = placeholder_.get())
        shown->setActive(text_.empty());
    if (notify)
        onValueChanged.invoke(text_);
}

void InputField::setCharacterLimit(int limit) {
    // The current text is checked again: a limit of 3 cuts "hello" to "hel" and notifies.
    characterLimit_ = limit < 0 ? 0 : limit;
    set(std::string(text_), true);
}

void InputField::setContentType(ContentType type) {
    contentType_ = type;
    set(std::string(text_), true);
}

void InputField::setTextComponent(Text* text) {
    textComponent_ = text;
    if (text) {
        text->setRichText(false); // what the player types is shown as typed, never as markup
        text->setText(text_);
    }
}

void InputField::setPlaceholder(GameObject* placeholder) {
    placeholder_ = placeholder;
    if (placeholder)
        placeholder->setActive(text_.empty());
}

void InputField::type(std::string_view typed) {
    std::string next = accepted(text_, typed);
    if (next == text_)
        return;
    text_ = std::move(next);
    changed(true);
}

void InputField::deleteBackward() {
    const auto points = codePoints(text_);
    if (points.empty())
        return;
    // The last character's own byte count is removed, which may be up to four.
    text_.resize(text_.size() - points.back().size());
    changed(true);
}

void InputField::submit(std::string_view text) {
    setText(text);
    // One branch or the other reports the end of the edit, so onEndEdit is not invoked here while
    // focused.
    if (isFocused())
        UiSystem::of(engine()).setFocus(nullptr); // ends the edit, with onEndEdit
    else
        onEndEdit.invoke(text_);
}

bool InputField::isFocused() const {
    const UiSystem* ui = engine().system<UiSystem>();
    return ui && ui->focusedField() == this;
}

void InputField::activate() {
    if (isInteractable())
        UiSystem::of(engine()).setFocus(this);
}

void InputField::deactivate() {
    if (isFocused())
        UiSystem::of(engine()).setFocus(nullptr);
}

void InputField::awake() {
    Selectable::awake();
    // Brings the label and placeholder in line with the starting text, without callbacks.
    changed(false);
}

void InputField::onDisable() {
    // A hidden field cannot be typed into; its edit simply stops, without callbacks.
    if (auto* ui = engine().system<UiSystem>(); ui && ui->focusedField() == this)
        ui->dropFocus();
}

} // namespace engine
