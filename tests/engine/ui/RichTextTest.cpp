/*
 * Feeds markup strings to the parser and compares the runs of equally styled text it yields, each
 * with a size, a colour and a bold flag. One parameterised test serves two tables: markup that is
 * understood, and text that merely looks like a tag and has to come through unchanged. Two further
 * tests cover stripping the tags and a base style that is already bold.
 */
#include "engine/ui/RichText.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

const TextStyle base{36, Color::black(), false};

// The defaults repeat the base style, so a call with the text alone means text that no tag has
// styled.
TextRun run(std::string text, float size = 36, Color color = Color::black(), bool bold = false) {
    return {std::move(text), {size, color, bold}};
}

struct Case {
    const char* markup;
    std::vector<TextRun> runs;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// It makes a failure show the markup.
void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.markup << '"';
}

class RichTextParse : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextParse, YieldsStyledRuns) {
    const std::vector<TextRun> runs = RichText::parse(GetParam().markup, base);
    // Stops here on a different count, since the loop indexes both lists with the same i.
    ASSERT_EQ(runs.size(), GetParam().runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, GetParam().runs[i].text) << "run " << i;
        EXPECT_EQ(runs[i].style, GetParam().runs[i].style) << "run " << i << " \"" << runs[i].text << '"';
    }
}

const Color red = Color::hex(0xFF0000);
const Color green = Color::hex(0x008000);

// Size, colour and bold are tracked apart, so one may close while the others stay open. Nested
// sizes go back one level at a time: 36, 10, 20, 10, 36. Two nested bold tags need two closings,
// and neighbouring pieces of equal style join into one run, as in "xy" and "ab".
INSTANTIATE_TEST_SUITE_P(
    GameMarkup, RichTextParse,
    ::testing::Values(Case{"", {}}, Case{"plain", {run("plain")}},
                      Case{"<b>Level 2</b>", {run("Level 2", 36, Color::black(), true)}},
                      Case{"<size=60><color=#FF0000>x</color></size>", {run("x", 60, red)}},
                      // The multiplier label closes its tags in the wrong order.
                      Case{"<B><size=90><color=green>x3</B></size></color> Score",
                           {run("x3", 90, green, true), run(" Score")}},
                      // The pie legend never closes its colour tags: each one colours the line it opens.
                      Case{"<color=#1A2B3C>Won\n<color=#FF0000>Lost\n",
                           {run("Won\n", 36, Color::hex(0x1A2B3C)), run("Lost\n", 36, red)}},
                      Case{"a<size=10>b<size=20>c</size>d</size>e",
                           {run("a"), run("b", 10), run("c", 20), run("d", 10), run("e")}},
                      Case{"<COLOR=Red>r</COLOR><Size=40>s</SIZE>", {run("r", 36, red), run("s", 40)}},
                      Case{"<color=#FF000080>half</color>", {run("half", 36, Color::hex(0xFF0000, 0x80))}},
                      Case{"<color=\"red\">q</color>", {run("q", 36, red)}},
                      Case{"<b><b>x</b>y</b>z", {run("xy", 36, Color::black(), true), run("z")}},
                      Case{"a<b></b>b", {run("ab")}}));

// A rejected tag stays in the text letter for letter, case included, and starts no run of its own.
// With two opening brackets in a row the first is plain text and the second still begins a tag.
INSTANTIATE_TEST_SUITE_P(
    NotTags, RichTextParse,
    ::testing::Values(Case{"<i>x</i>", {run("<i>x</i>")}},     // unknown tag
                      Case{"<foo=1>bar", {run("<foo=1>bar")}}, // unknown tag with a value
                      Case{"a < b > c", {run("a < b > c")}},   // comparison signs
                      Case{"<b", {run("<b")}},                 // never closed
                      Case{"<<b>x", {run("<"), run("x", 36, Color::black(), true)}},
                      Case{"<size=abc>x", {run("<size=abc>x")}},                 // bad size
                      Case{"<size=-5>x", {run("<size=-5>x")}},                   // no negative size
                      Case{"<color=#GG0000>x", {run("<color=#GG0000>x")}},       // bad hex
                      Case{"<color=#FFF>x", {run("<color=#FFF>x")}},             // short hex
                      Case{"<color=chartreuse>x", {run("<color=chartreuse>x")}}, // unknown name
                      Case{"x</b>", {run("x</b>")}},                             // nothing open to close
                      Case{"</B></size></color>", {run("</B></size></color>")}}));

TEST(RichText, PlainTextDropsOnlyTheTags) {
    EXPECT_EQ(RichText::plainText("<B><size=90><color=green>x1</B></size></color> Score"), "x1 Score");
    EXPECT_EQ(RichText::plainText("<i>kept</i> <b>bold</b>"), "<i>kept</i> bold");
}

// Bold from the base style does not count as an open tag, so the closing tag has nothing to end.
TEST(RichText, BoldBaseStaysBoldOutsideTags) {
    const auto runs = RichText::parse("a</b>", {20, Color::white(), true});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].style.bold);
}

} // namespace
