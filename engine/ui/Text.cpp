/*
 * Supplies a label's text as styled runs, parsing markup only when rich text is on.
 */
#include "engine/ui/Text.hpp"

namespace engine {

std::vector<TextRun> Text::runs() const {
    if (!richText_)
        return text_.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{text_, baseStyle()}};
    return RichText::parse(text_, baseStyle());
}

std::vector<TextRun> Text::drawRuns() const {
    std::vector<TextRun> runs = this->runs();
    const Color tint = drawTint();
    const float pixels = pixelsPerUnit();
    for (TextRun& run : runs) {
        // Converts canvas units to screen pixels: size 36 at 2 pixels per unit is drawn at 72.
        run.style.size *= pixels;
        run.style.color = modulate(run.style.color, tint);
    }
    return runs;
}

std::string Text::plainText() const {
    return richText_ ? RichText::plainText(text_) : text_;
}

} // namespace engine
