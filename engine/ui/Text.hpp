#pragma once

#include "engine/ui/Alignment.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RichText.hpp"

#include <string>
#include <vector>

namespace engine {

// A label. With `richText` on (the default) the text may carry the markup of RichText.
// Wrapping and measuring are the renderer's: it lays the runs out inside screenRect(), wrapping
// at the rectangle's width, placed by `alignment`.
class Text : public Graphic {
public:
    Text() : Graphic(false) { setColor(Color::black()); }

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; } // canvas units
    void setFontSize(float size) { fontSize_ = size > 0 ? size : fontSize_; }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) { alignment_ = alignment; }
    bool bold() const { return bold_; }
    void setBold(bool bold) { bold_ = bold; }
    bool richText() const { return richText_; }
    void setRichText(bool rich) { richText_ = rich; }

    // The styled runs, sizes in canvas units, colours as written (the label's colour outside tags).
    std::vector<TextRun> runs() const;
    // What the renderer draws: the runs with sizes in screen pixels and draw colours.
    std::vector<TextRun> drawRuns() const;
    // The text the player reads, without markup.
    std::string plainText() const;

private:
    TextStyle baseStyle() const { return {fontSize_, color(), bold_}; }

    std::string text_;
    float fontSize_ = 36;
    Alignment alignment_ = Alignment::UpperLeft;
    bool bold_ = false;
    bool richText_ = true;
};

} // namespace engine
