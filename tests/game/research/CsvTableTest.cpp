// The lab's table format: its rules, among them those that keep a comma, a quote,
// a byte-order mark, a Windows line end or an empty id from moving a text into another column.
#include "game/research/CsvTable.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::CsvTable;
using Cells = std::vector<std::vector<std::string>>;

// Drops each row's line number, so a test can compare the cells of a whole table with one literal.
Cells cellsOf(const CsvTable& table) {
    Cells cells;
    for (const auto& row : table.rows)
        cells.push_back(row.cells);
    return cells;
}

// Writes one "line: message" per warning. The result goes only into failure output, so its layout
// can change without breaking an expectation.
std::string warningsOf(const CsvTable& table) {
    std::string all;
    for (const auto& w : table.warnings)
        all += std::to_string(w.line) + ": " + w.message + "\n";
    return all;
}

TEST(CsvTableTest, TextBecomesRowsOfCells) {
    struct Case {
        const char* what;
        std::string text;
        Cells cells;
    };
    // Each text has one header line, which must yield no row. Where the byte-order mark stands
    // alone on the first line, dropping it leaves that line blank, so "h" is taken as the header
    // and Q0 is the single row.
    const std::vector<Case> cases = {
        {"a header alone", "id,difficulty,question\n", {}},
        {"the header is skipped whatever it holds",
         "anything at all\nQ0,Easy,Q?,A\n",
         {{"Q0", "Easy", "Q?", "A"}}},
        {"LF lines", "h\nQ0,Easy,a,b\nQ1,Hard,c,d\n", {{"Q0", "Easy", "a", "b"}, {"Q1", "Hard", "c", "d"}}},
        {"CRLF lines read as LF ones",
         "h\r\nQ0,Easy,a,b\r\nQ1,Hard,c,d\r\n",
         {{"Q0", "Easy", "a", "b"}, {"Q1", "Hard", "c", "d"}}},
        {"no line feed at the end", "h\nQ0,Easy,a,b", {{"Q0", "Easy", "a", "b"}}},
        {"blank lines, with or without their CR, take no row",
         "h\n\nQ0,a\r\n\r\n\nQ1,b\n\r\n",
         {{"Q0", "a"}, {"Q1", "b"}}},
        {"a leading byte-order mark is dropped", "\xEF\xBB\xBFid,x\nQ0,Easy\n", {{"Q0", "Easy"}}},
        {"a byte-order mark on a header-less file does not become the first cell",
         "\xEF\xBB\xBF\nh\nQ0\n",
         {{"Q0"}}},
        {"an empty id keeps its column", "h\n,Easy,Q?,right,wrong\n", {{"", "Easy", "Q?", "right", "wrong"}}},
        {"empty cells inside stay", "h\nQ0,,Q?,,w\n", {{"Q0", "", "Q?", "", "w"}}},
        {"trailing empty cells go with their commas", "h\nQ0,Easy,Q?,A,,,\n", {{"Q0", "Easy", "Q?", "A"}}},
        {"spaces at the line's ends go", "h\n  Q0,Easy, a ,b  \n", {{"Q0", "Easy", " a ", "b"}}},
        {"a quoted cell holds commas",
         "h\nQ0,Easy,\"Eyes, nose and mouth\",Hands\n",
         {{"Q0", "Easy", "Eyes, nose and mouth", "Hands"}}},
        {"a doubled quote is one quote", "h\nQ0,\"Say \"\"hello\"\"\",x\n", {{"Q0", "Say \"hello\"", "x"}}},
        {"a quoted empty cell at the end is kept", "h\nQ0,a,\"\"\n", {{"Q0", "a", ""}}},
        {"a quote inside a plain cell is plain", "h\nQ0,5\" tall,x\n", {{"Q0", "5\" tall", "x"}}},
        {"a quoted last cell", "h\nQ0,a,\"b, c\"\n", {{"Q0", "a", "b, c"}}},
    };
    for (const Case& c : cases) {
        const CsvTable table = CsvTable::parse(c.text);
        EXPECT_EQ(cellsOf(table), c.cells) << c.what;
        // These texts are odd but legal, so even a repaired one, such as a row with trailing
        // commas, must not warn.
        EXPECT_TRUE(table.warnings.empty()) << c.what << "\n" << warningsOf(table);
    }
}

TEST(CsvTableTest, RowsKnowTheirLineInTheFile) {
    const CsvTable table = CsvTable::parse("h\r\n\r\nQ0,a\n\nQ1,b\n");
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].line, 3);
    EXPECT_EQ(table.rows[1].line, 5);
}

TEST(CsvTableTest, ABrokenQuoteIsWarnedWithItsLineAndTheRowStays) {
    // An unclosed quote takes the rest of its own line, comma included, and stops there, so Q1 is
    // still a row of its own. In Q1 the text after the closing quote is joined to the cell, "ab"
    // and cd giving abcd.
    const CsvTable table = CsvTable::parse("h\nQ0,Easy,\"never closed, at all\nQ1,Easy,\"ab\"cd,x\nQ2,ok\n");
    EXPECT_EQ(cellsOf(table),
              (Cells{{"Q0", "Easy", "never closed, at all"}, {"Q1", "Easy", "abcd", "x"}, {"Q2", "ok"}}));
    ASSERT_EQ(table.warnings.size(), 2u) << warningsOf(table);
    EXPECT_EQ(table.warnings[0].line, 2);
    EXPECT_NE(table.warnings[0].message.find("never closed"), std::string::npos);
    EXPECT_EQ(table.warnings[1].line, 3);
    EXPECT_NE(table.warnings[1].message.find("text after the quoted cell"), std::string::npos);
}

TEST(CsvTableTest, RowsWithTooFewOrTooManyCellsAreNamed) {
    std::vector<CsvTable::Warning> warnings;
    // With 3 cells needed and 4 read, Q1 has exactly 4 and passes in silence. Q0 is too short, and
    // the 2 in its message is the number of cells it has. Q2 has 5, one more than is read.
    const CsvTable table = CsvTable::parse("h\nQ0,a\nQ1,a,b,c\nQ2,a,b,c,d\n");
    for (const auto& row : table.rows)
        CsvTable::checkCells(row, 3, 4, "id and three texts", warnings);
    // The size is asserted first because the lines below index the list.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].line, 2);
    EXPECT_EQ(warnings[0].message, "missing cells: 2 of id and three texts");
    EXPECT_EQ(warnings[1].line, 4);
    EXPECT_NE(warnings[1].message.find("5 cells, only 4 are read"), std::string::npos);
}

} // namespace
