#pragma once

#include "engine/math/Color.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How a stretch of text looks. Sizes are in canvas units.
struct TextStyle {
    float size = 36;
    Color color = Color::black();
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

// A stretch of text in one style, as the renderer draws it. Line breaks stay inside the text.
struct TextRun {
    std::string text;
    TextStyle style;
    bool operator==(const TextRun&) const = default;
};

// The markup of text labels: <b>...</b>, <size=N>...</size>, <color=#RRGGBB>, <color=#RRGGBBAA>
// or <color=name>...</color>. Tag names and colour values ignore case.
//
// Labels are written by hand and often close their tags in the wrong order
// ("<b><size=90><color=green>x2</b></size></color>"), so each kind of tag keeps its own stack and
// a closing tag ends the latest open tag of its kind, wherever it stands. A tag still open at the
// end lasts to the end of the text. Anything that is not one of these tags (an unknown tag, a
// malformed value, a closing tag with nothing open of its kind, a lone "<") stays as plain text.
class RichText {
public:
    // Styled runs of `markup`; `base` is the style outside every tag. Adjacent runs of equal
    // style are merged and empty runs left out.
    static std::vector<TextRun> parse(std::string_view markup, const TextStyle& base);
    // The text as the player reads it, without the tags.
    static std::string plainText(std::string_view markup);
    // "#RRGGBB", "#RRGGBBAA" or one of the colour names (red, green, blue, ...).
    static std::optional<Color> parseColor(std::string_view value);
};

} // namespace engine
