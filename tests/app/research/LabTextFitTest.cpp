// The lab's longest texts fit their places on a 540 x 960 phone, drawn in the game's own font: the
// shipped questions, answers and myth cards, and texts as long as the content's rules allow.
#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"
#include "engine/sdl/SdlFontLibrary.hpp"
#include "engine/sdl/TextLayout.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/research/CsvTable.hpp"
#include "game/research/DNABase.hpp"
#include "game/research/Myths.hpp"
#include "game/research/ResearchManager.hpp"
#include "game/research/ShowAvailableDNA.hpp"
#include "scenes/research/ResearchLabBuilder.hpp"
#include "support/TempDir.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads the bytes as stored, with no newline conversion. A file that cannot be opened gives an
// empty string rather than an exception.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A text of exactly `length` characters made of ordinary words.
std::string wordsOfLength(std::size_t length) {
    // `length` has to be at least 1, because the last character is looked at below. The sentence
    // is 81 characters with its closing space, so a length of 120 takes two copies, 162
    // characters, and cuts them back to 120, even in the middle of a word.
    const std::string words =
        "Wash your hands with soap and warm water for twenty seconds, then dry them well. ";
    std::string text;
    while (text.size() < length)
        text += words;
    text.resize(length);
    // A space at the very end draws nothing, so a letter replaces it and the last character still
    // takes up width.
    if (text.back() == ' ')
        text.back() = 's';
    return text;
}

class LabTextFitTest : public ::testing::Test {
protected:
    LabTextFitTest() {
        // The phone size is set before the lab is built and before a frame runs, because the
        // rectangles measured later are in pixels of this screen.
        engine.screen().width = 540;
        engine.screen().height = 960;
        {
            // The batch closes with this block, so the frames below run on a finished lab.
            engine::Engine::CreationBatch batch(engine);
            lab = scenes::buildResearchLab(engine);
        }
        // Frames run before a test asks for a label's rectangle, so the measurements come from a
        // lab that has been through the engine's loop.
        engine.runFrames(2, 1.0f / 60);
    }

    // What does not fit, or nothing.
    std::string misfit(engine::Text& label, const std::string& text) {
        // The text goes in first, since the runs laid out below are read back from the label. The
        // box width is the width given to the layout, so a long text shows up mainly as too much
        // height. An empty result means a fit; otherwise the returned sentence carries both sizes
        // into the test's failure message.
        label.setText(text);
        const engine::UiRect box = label.screenRect();
        const engine::TextLayout laid = engine::TextLayout::lay(label.drawRuns(), box.width, fonts);
        // Half a pixel of slack absorbs rounding: in a box 300 px wide, 300.4 passes and 300.6
        // does not.
        if (laid.width <= box.width + 0.5f && laid.height <= box.height + 0.5f)
            return {};
        return label.gameObject().name() + " is " + std::to_string(box.width) + " x " +
               std::to_string(box.height) + " px, \"" + text + "\" takes " + std::to_string(laid.width) +
               " x " + std::to_string(laid.height);
    }
    // Needs a child named "Label" with a Text on it; neither step is checked for null.
    engine::Text& labelOf(const engine::Handle<engine::Button>& button) {
        return *button->gameObject().transform().find("Label")->gameObject().getComponent<engine::Text>();
    }

    // The order of these members matters: the engine takes its folder from `data` and the fonts
    // take the engine's log. Destruction runs backwards, so the folder outlives the engine that
    // uses it.
    test::TempDir data;
    engine::Engine engine{engine::EngineSettings{data.path(), 1, nullptr, nullptr, LP_ASSET_DIR}};
    engine::SdlFontLibrary fonts{engine.log(), {engine::SdlFontLibrary::systemFolder}};
    scenes::ResearchLab lab;
};

TEST_F(LabTextFitTest, ShippedQuestionsAndAnswersFit) {
    // Stops here without a font, as the measurements below would mean nothing.
    ASSERT_TRUE(fonts.available());
    const game::CsvTable table =
        game::CsvTable::parse(readFile(std::filesystem::path(LP_ASSET_DIR) / "research/questions.csv"));
    ASSERT_FALSE(table.rows.empty());
    for (const auto& row : table.rows) {
        // Column 2 holds the question and the columns from 3 on hold answers, so a row needs at
        // least four cells.
        EXPECT_EQ(misfit(*lab.questionText, row.cells.at(2)), "") << "line " << row.line;
        for (std::size_t c = 3; c < row.cells.size(); ++c)
            EXPECT_EQ(misfit(labelOf(lab.correctButton), row.cells[c]), "") << "line " << row.line;
        // The preview shows question and first answer together, so two texts that fit their own
        // labels can still be too tall here.
        EXPECT_EQ(misfit(*lab.manager->AnswerPreviewText, row.cells[2] + "\n" + row.cells[3]), "")
            << "line " << row.line;
    }
}

TEST_F(LabTextFitTest, ShippedMythCardsFit) {
    const game::CsvTable table =
        game::CsvTable::parse(readFile(std::filesystem::path(LP_ASSET_DIR) / "research/myths.csv"));
    ASSERT_FALSE(table.rows.empty());
    for (const auto& row : table.rows) {
        // at() throws on a row that is too short, which fails the test instead of measuring a
        // wrong cell.
        EXPECT_EQ(misfit(*lab.myths->mythHeading, row.cells.at(1)), "") << "line " << row.line;
        EXPECT_EQ(misfit(*lab.myths->mythDesc, row.cells.at(2)), "") << "line " << row.line;
    }
}

TEST_F(LabTextFitTest, TextsAsLongAsTheRulesAllowFit) {
    EXPECT_EQ(misfit(*lab.questionText, wordsOfLength(120)), "");
    EXPECT_EQ(misfit(labelOf(lab.correctButton), wordsOfLength(40)), "");
    EXPECT_EQ(misfit(labelOf(lab.wrongButtons[2]), wordsOfLength(40)), "");
    // The tallest preview the limits allow: 120 characters, a line break and 40 more, 161 in all.
    EXPECT_EQ(misfit(*lab.manager->AnswerPreviewText, wordsOfLength(120) + "\n" + wordsOfLength(40)), "");
    EXPECT_EQ(misfit(*lab.myths->mythHeading, wordsOfLength(120)), "");
    EXPECT_EQ(misfit(*lab.myths->mythDesc, wordsOfLength(300)), "");
    EXPECT_EQ(misfit(*lab.myths->lockedText,
                     "Solve 10 research questions to open the myth deck.\nSolved so far: 10 of 10."),
              "");
    // These places take short generated lines instead of written content, so they are tried with
    // sample values, on the first card of the grid.
    game::DNABase& card = *lab.grid->cardAt(0);
    for (const char* text : {"Research Time : 12 sec", "Research Time : 12 min", "Accuracy: 33.33%"})
        EXPECT_EQ(misfit(*card.timerText, text), "");
    EXPECT_EQ(misfit(*card.unlockAtLevel, "Research Level 42"), "");
    EXPECT_EQ(misfit(*card.coinRewardAmount, "5000"), "");
    EXPECT_EQ(misfit(*lab.manager->selectedResearchText,
                     "Research 42 · Medium\n2500 coins · 5% cure · 1 sanitizer"),
              "");
}

} // namespace
