// The lab's shipped tables: they read without a warning, hold enough of each kind, keep their ids by
// position (saved tries and seen cards are keyed by it) and keep their texts within the lab's room.
#include "LabFixture.hpp"
#include "game/research/CsvTable.hpp"
#include "game/research/Myths.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace {

// Returns the file's bytes unchanged. A file that cannot be opened gives an empty string, which
// the tests notice through their minimum row counts.
std::string shipped(const std::string& file) {
    std::ifstream in(std::filesystem::path(LP_ASSET_DIR) / "research" / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

TEST(ShippedContentTest, QuestionsAreManyPlainAndInPlace) {
    const game::CsvTable table = game::CsvTable::parse(shipped("questions.csv"));
    EXPECT_TRUE(table.warnings.empty());
    ASSERT_GE(table.rows.size(), 30u);
    std::map<std::string, int> perDifficulty;
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
        const auto& cells = table.rows[k].cells;
        // This must stop the test on a short row, because the checks below index the cells up to
        // 6.
        ASSERT_EQ(cells.size(), 7u) << "line " << table.rows[k].line;
        // The position counts from 0, so the third row must be Q2; a row put in before it would
        // make it fail here.
        EXPECT_EQ(cells[0], "Q" + std::to_string(k)) << "ids follow the position: append, never insert";
        EXPECT_TRUE(cells[1] == "Easy" || cells[1] == "Medium" || cells[1] == "Hard") << cells[0];
        ++perDifficulty[cells[1]];
        // The size counts bytes, not letters, so a UTF-8 character outside ASCII uses up more than
        // one of the 120.
        EXPECT_LE(cells[2].size(), 120u) << cells[0];
        // A set drops repeats, so two equal answers among cells 3 to 6 leave a size of 3. The
        // comparison is exact: answers that differ only in case count as different.
        EXPECT_EQ(std::set<std::string>(cells.begin() + 3, cells.end()).size(), 4u)
            << cells[0] << ": four different answers";
        for (std::size_t c = 3; c < 7; ++c) {
            EXPECT_LE(cells[c].size(), 40u) << cells[0] << ": " << cells[c];
            EXPECT_EQ(lower(cells[c]).find("of the above"), std::string::npos) << cells[0];
        }
        for (const auto& cell : cells)
            EXPECT_EQ(cell.find_first_of("<>{}"), std::string::npos) << cells[0] << ": no markup in " << cell;
    }
    // A difficulty with no rows reads as 0 from the map and fails the check.
    for (const char* difficulty : {"Easy", "Medium", "Hard"})
        EXPECT_GE(perDifficulty[difficulty], 8) << difficulty;
    for (std::size_t k = 0; k < 8; ++k)
        EXPECT_EQ(table.rows[k].cells[1], "Easy") << "the lab starts easy";
}

TEST(ShippedContentTest, MythCardsAreManyAndSayNeverToTheDangerousOnes) {
    const game::CsvTable table = game::CsvTable::parse(shipped("myths.csv"));
    EXPECT_TRUE(table.warnings.empty());
    ASSERT_GE(table.rows.size(), 20u);
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
        const auto& cells = table.rows[k].cells;
        ASSERT_EQ(cells.size(), 3u) << "line " << table.rows[k].line;
        EXPECT_EQ(cells[0], "M" + std::to_string(k));
        EXPECT_LE(cells[1].size(), 120u) << cells[0];
        EXPECT_LE(cells[2].size(), 300u) << cells[0];
        const std::string myth = lower(cells[1]);
        // The myth is searched in lower case, but its answer must hold "Never" with the capital;
        // "never" alone does not pass.
        for (const char* danger : {"disinfectant", "bleach", "methanol"})
            if (myth.find(danger) != std::string::npos) {
                EXPECT_NE(cells[2].find("Never"), std::string::npos) << cells[0] << " is about " << danger;
            }
    }
}

// Built into the lab, the shipped tables fill every record and give no warning.
class ShippedLabTest : public labtest::LabFixture {
protected:
    ShippedLabTest() : LabFixture(shipped("questions.csv"), shipped("myths.csv")) {}
};

TEST_F(ShippedLabTest, TheLabLoadsThemWithoutAWarning) {
    openLab();
    // Comparing with a fresh parse shows up any row lost between the table and the lab's records.
    EXPECT_EQ(lab.questions.size(), game::CsvTable::parse(shipped("questions.csv")).rows.size());
    EXPECT_FALSE(logged("questions.csv:"));
    EXPECT_FALSE(logged("myths.csv:"));
    EXPECT_GE(lab.myths->myths.size(), 20u);
}

} // namespace
