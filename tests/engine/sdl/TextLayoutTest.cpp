/*
 * Checks where text is broken into lines and where its pieces are placed, without loading a font.
 * TextLayout::lay takes its measurements from the TextMetrics it is given, and the fixed-width one
 * here lets each expected number be worked out by hand.
 */
#include "engine/sdl/TextLayout.hpp"

#include <gmock/gmock.h>

using namespace engine;
using ::testing::ElementsAreArray;

namespace {

// A font whose every character is half the size wide.
class FixedMetrics : public TextMetrics {
public:
    // Counts bytes, which equal characters for the plain ASCII texts used here. At size 20 a
    // character is 10 wide.
    float width(std::string_view text, const TextStyle& style) override {
        return static_cast<float>(text.size()) * style.size / 2;
    }
    float ascent(const TextStyle& style) override { return style.size * 0.8f; }
    float lineHeight(const TextStyle& style) override { return style.size * 1.2f; }
};

// Joins the pieces of a line, so a test can compare text without caring how the runs were split.
std::vector<std::string> lineTexts(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) {
        std::string text;
        for (const auto& piece : line.pieces)
            text += piece.text;
        lines.push_back(text);
    }
    return lines;
}

TEST(TextLayoutTest, BreaksAtLineBreaksAndBetweenWordsThatPassTheWidth) {
    struct Case {
        const char* text;
        float wrap; // 10 pixels a character
        std::vector<std::string> lines;
    };
    // With a wrap of 75, "aaa bbb" takes 70 and fits, while " ccc" would bring it to 110. A word
    // wider than the wrap stays whole on its own line. A wrap of 0 means no limit, so only line
    // breaks count there, and one at the end opens an empty last line.
    const Case cases[] = {
        {"aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
        {"aa bb", 45, {"aa", "bb"}}, // the space at the wrap is dropped
        {"aaaaaaaaaa bb", 50, {"aaaaaaaaaa", "bb"}},
        {"aaa\n\nbbb", 0, {"aaa", "", "bbb"}},
        {"  indented\r\n  too", 0, {"  indented", "  too"}},
        {"ends with a break\n", 0, {"ends with a break", ""}},
    };
    FixedMetrics metrics;
    for (const Case& c : cases) {
        const TextLayout layout = TextLayout::lay({{c.text, {20}}}, c.wrap, metrics);
        EXPECT_THAT(lineTexts(layout), ElementsAreArray(c.lines)) << c.text;
        // Empty lines count in full: each line is 20 x 1.2 = 24 high.
        EXPECT_FLOAT_EQ(layout.height, 24.0f * static_cast<float>(c.lines.size())) << c.text;
    }
}

TEST(TextLayoutTest, AWordKeepsItsPiecesTogetherAndTheTallestPieceSetsItsLine) {
    FixedMetrics metrics;
    // No space separates "aa" from "bb", so they form one word across two runs: 2 x 10 + 2 x 20 =
    // 60, within 65. Adding " cc" would make 120, so it wraps.
    const std::vector<TextRun> runs{{"aa", {20}}, {"bb cc", {40, Color::black(), true}}};
    const TextLayout layout = TextLayout::lay(runs, 65, metrics);
    ASSERT_THAT(lineTexts(layout), ElementsAreArray({"aabb", "cc"}));
    const auto& first = layout.lines[0];
    ASSERT_EQ(first.pieces.size(), 2u);
    EXPECT_EQ(first.pieces[0].run, 0u);
    EXPECT_FLOAT_EQ(first.pieces[1].x, 20);
    EXPECT_FLOAT_EQ(first.width, 60);
    // The size 40 piece decides both values: 40 x 0.8 = 32 and 40 x 1.2 = 48. The next line starts
    // at that height.
    EXPECT_FLOAT_EQ(first.ascent, 32);
    EXPECT_FLOAT_EQ(first.height, 48);
    EXPECT_FLOAT_EQ(layout.lines[1].y, 48);
    EXPECT_FLOAT_EQ(layout.width, 60);
}

} // namespace
