#pragma once

#include "engine/sdl/TextMetrics.hpp"
#include "engine/ui/RichText.hpp"

#include <string>
#include <vector>

namespace engine {

// Styled runs broken into lines: at every line break in the text, and between words wherever
// the next word would pass the wrap width. A word wider than the whole width gets a line of its
// own and overflows it rather than being split. Words may change style midway ("<b>x</b>2" is
// one word), and spaces at a wrap are dropped, so wrapped lines start flush.
//
// Every line lists its pieces (the stretches of one run within it) left to right; the lines
// sit on top of one another with their tallest piece setting the height and the baseline.
class TextLayout {
public:
    struct Piece {
        std::size_t run = 0; // index into the runs laid out
        std::string text;
        float x = 0; // from the line's left end
        float width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float y = 0;      // top, from the top of the first line
        float width = 0;  // from the first piece's left to the last one's right
        float ascent = 0; // top to baseline
        float height = 0;
    };

    std::vector<Line> lines;
    float width = 0; // the widest line
    float height = 0;

    // `wrapWidth` <= 0 never wraps.
    static TextLayout lay(const std::vector<TextRun>& runs, float wrapWidth, TextMetrics& metrics);
};

} // namespace engine
