// The lab's screen as built: the grid's locks, the keys, the scroll view, and a lab without its tables.
#include "LabFixture.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/research/DNABase.hpp"
#include "game/research/LabShortcuts.hpp"
#include "game/research/Myths.hpp"
#include "game/research/ResearchManager.hpp"
#include "game/research/ShowAvailableDNA.hpp"

namespace {

using labtest::LabFixture;
namespace keys = game::keys;

// Checks the lab's screen: which cards are locked and what they say, what keys, wheel and drag do,
// and what remains when the tables are missing. No SetUp() opens the lab here, so each test first
// arranges its save or content files and then calls openLab(), which reads them. Input goes
// through the engine's queue, as in key(), and a frame is run after it before positions and panels
// are checked.
class LabSceneTest : public LabFixture {
protected:
    game::DNABase& card(int k) { return *lab.grid->cardAt(k); }
    void key(const std::string& name) {
        engine::Input::of(engine).queue().keyPress(name);
        step(1);
    }
};

TEST_F(LabSceneTest, CardsOpenWithTheExperienceLevelAndSayWhenLockedOnesOpen) {
    struct Case {
        const char* what;
        int level;
        int open;
    };
    for (const Case& c :
         {Case{"level 0: all locked", 0, 0}, Case{"level 3", 3, 3}, Case{"past the questions", 40, 6}}) {
        save().save(keys::currentLevel, c.level);
        openLab();
        ASSERT_EQ(lab.grid->DNAHolder->transform().childCount(), 6u);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(card(k).lockedState, k >= c.open) << c.what << " card " << k;
            EXPECT_EQ(card(k).gameObject().name(), "CardButton" + std::to_string(k));
        }
        // Card k opens at level k + 1: at level 3, card 3 is the first locked one and says Level
        // 4. With all six open there is no card 6 to ask.
        if (c.open < 6) {
            EXPECT_EQ(card(c.open).unlockAtLevel->text(), "Level " + std::to_string(c.open + 1)) << c.what;
        }
    }
    EXPECT_EQ(card(0).timerText->text(), "Research Time : 6 sec");
    EXPECT_EQ(card(2).timerText->text(), "Research Time : 8 sec");
    EXPECT_EQ(card(4).coinRewardAmount->text(), "5000");
    EXPECT_EQ(card(4).sanitizerRewardAmount->text(), "2");
    EXPECT_EQ(card(4).difficultyText->text(), "Hard");
    EXPECT_EQ(card(4).difficultyImage->sprite(), card(4).hard);
}

TEST_F(LabSceneTest, TheEventGridOpensByItsOwnRuleAndShowsResearchLevels) {
    save().save(keys::ziq2020Enrolled, true);
    // Outside the event, level 9 would open all six cards; that card 2 stays locked shows the
    // event's own rule at work.
    save().save(keys::currentLevel, 9);
    save().save(keys::ziq2020MaxRemoteResearch, 5);
    openLab();
    EXPECT_FALSE(card(1).lockedState);
    EXPECT_TRUE(card(2).lockedState);
    EXPECT_EQ(card(2).unlockAtLevel->text(), "Research Level 3");
    EXPECT_EQ(card(0).timerText->text(), "Research Time : 6 min");
    EXPECT_TRUE(logged("Showing ZIQ2020Enrolled Questions 5"));
}

TEST_F(LabSceneTest, ACorruptLevelReadsAsZero) {
    // Written straight to the disk, with no flush needed as the test has saved nothing yet. The
    // value is well-formed JSON, but a string where a number is wanted.
    std::filesystem::create_directories(dataDir.path() / "save");
    std::ofstream(dataDir.path() / "save" / "currentLevel") << "\"high\"";
    openLab();
    EXPECT_TRUE(logged("Could not load save key \"currentLevel\"")) << "the corrupt file was read";
    EXPECT_TRUE(card(0).lockedState);
    EXPECT_EQ(card(0).unlockAtLevel->text(), "Level 1");
}

TEST_F(LabSceneTest, KeysAnswerStartAndClose) {
    save().save(keys::currentLevel, 6);
    openLab();
    ASSERT_TRUE(press("CardButton0"));
    key("Return");
    EXPECT_TRUE(shown(lab.incubatingPanel)) << "Enter starts the picked research";
    stepSeconds(6.2f);
    ASSERT_TRUE(shown(lab.questionPanel));
    step(1);
    // The key hints follow the shuffle; pressing the number of the right answer answers right.
    int right = 0;
    // The answers are shuffled, so the right one's place is looked up. Places count from 0 and
    // keys from 1: place 2 answers to key 3.
    for (int place = 0; place < 4; ++place)
        if (lab.keys->answerAt(place) == lab.correctButton.get())
            right = place;
    engine::Transform* hint = lab.correctButton->transform().find(game::LabShortcuts::keyHintName);
    EXPECT_EQ(hint->gameObject().getComponent<engine::Text>()->text(), std::to_string(right + 1));
    key(std::to_string(right + 1));
    EXPECT_TRUE(shown(lab.winPanel));
    key("Escape");
    EXPECT_FALSE(shown(lab.winPanel)) << "Escape collects";
    EXPECT_TRUE(shown(lab.titlePanel));
    // The first Escape closed the win panel; with the title showing, the second one leaves. The
    // wait gives the change of scene time to happen.
    key("Escape");
    stepSeconds(1.2f);
    EXPECT_EQ(engine.activeSceneIndex(), 1) << "and then leaves for the menu";
}

TEST_F(LabSceneTest, TheCardsScrollByDragWheelAndArrowsAndADragPressesNoCard) {
    save().save(keys::currentLevel, 6);
    // Thirty cards in place of six, to overflow the view; the file must be written before
    // openLab() reads it.
    writeContent("questions.csv", [] {
        std::string table = "id,difficulty,question,correct,wrong1,wrong2,wrong3\n";
        for (int k = 0; k < 30; ++k)
            table += fmt::format("Q{},Easy,Question {}?,Right,A,B,C\n", k, k);
        return table;
    }());
    openLab();
    step(1); // laid out
    engine::ScrollRect& cards = *lab.cards;
    // Room for the drag, wheel and arrow below; with too little, the offset would stop at its end
    // and the sums would fail.
    ASSERT_GT(cards.maxScrollOffset(), 1000);
    EXPECT_EQ(cards.scrollOffset(), 0);

    auto& input = engine::Input::of(engine).queue();
    const engine::UiRect first = engine::RectTransform::of(card(0).gameObject()).screenRect();
    const engine::Vector2 start = first.center();
    input.pointerDown(1, start);
    step(1);
    // Moves up 20 pixels a frame, 200 in all, starting on an open card that a plain tap would
    // pick.
    for (int i = 1; i <= 10; ++i) {
        input.pointerMove(1, start - engine::Vector2{0, 20.0f * i});
        step(1);
    }
    input.pointerUp(1, start - engine::Vector2{0, 200});
    step(1);
    // The pointer moves in pixels and the offset counts in UI units: at 2 pixels per unit, 200
    // pixels would scroll 100.
    const float pixels = engine::RectTransform::of(cards.gameObject()).pixelsPerUnit();
    EXPECT_NEAR(cards.scrollOffset(), 200 / pixels, 1);
    EXPECT_EQ(lab.manager->researchingIndex, -1) << "the drag picked no card";

    const float dragged = cards.scrollOffset();
    input.scroll(start, -1);
    step(1);
    EXPECT_NEAR(cards.scrollOffset(), dragged + cards.scrollSensitivity, 1);
    key("Down");
    EXPECT_NEAR(cards.scrollOffset(), dragged + cards.scrollSensitivity + lab.keys->arrowScroll, 1);
    // Enough presses to run past the end: the offset must stop exactly there, and at 0 on the way
    // back.
    for (int i = 0; i < 40; ++i)
        key("Down");
    EXPECT_EQ(cards.scrollOffset(), cards.maxScrollOffset());
    for (int i = 0; i < 40; ++i)
        key("Up");
    EXPECT_EQ(cards.scrollOffset(), 0);

    // A card scrolled under the top bar is cut away: a tap there reaches the bar, not the card.
    cards.setScrollOffset(600);
    step(1);
    const engine::UiRect hidden = engine::RectTransform::of(card(0).gameObject()).screenRect();
    const engine::UiRect view = engine::RectTransform::of(cards.gameObject()).screenRect();
    // y grows downwards, so this says the card's bottom edge is above the view's top. Without
    // that, the centre could still lie in view, where the card rightly takes the tap.
    ASSERT_LT(hidden.y + hidden.height, view.y);
    EXPECT_NE(engine::UiSystem::of(engine).controlAt(hidden.center()),
              static_cast<engine::Selectable*>(card(0).gameObject().getComponent<engine::Button>()));
}

TEST_F(LabSceneTest, WithoutItsTablesTheLabSaysSoAndNamesTheFiles) {
    std::filesystem::remove(assets.path() / "research" / "questions.csv");
    std::filesystem::remove(assets.path() / "research" / "myths.csv");
    openLab();
    EXPECT_EQ(lab.grid->DNAHolder->transform().childCount(), 0u);
    EXPECT_TRUE(shown(lab.titlePanel));
    EXPECT_EQ(lab.titlePanel->transform().find("Heading")->gameObject().getComponent<engine::Text>()->text(),
              "No research yet");
    EXPECT_TRUE(logged("The research lab cannot read " +
                       (assets.path() / "research" / "questions.csv").string() + ": the file is missing"));
    EXPECT_TRUE(logged("myths.csv: the file is missing"));
    ASSERT_TRUE(press("MythsButton"));
    EXPECT_EQ(lab.myths->lockedText->text(), "No myth cards yet.");
    EXPECT_TRUE(press("BackButton"));
}

TEST_F(LabSceneTest, TheMythDeckOpensFromTheLabAndShowsHowFarThePlayerIs) {
    // The count comes from the saved tries, a negative one being solved; keys 6 to 9 count below
    // although the table has six questions.
    for (int p = 0; p < 3; ++p)
        save().save(keys::questionTries(p), -1);
    openLab();
    EXPECT_EQ(lab.myths->progressText->text(), "3/10");
    ASSERT_TRUE(press("MythsButton"));
    EXPECT_TRUE(shown(lab.mythsPanel));
    EXPECT_FALSE(lab.newMythButton->gameObject().activeSelf());
    EXPECT_NE(lab.myths->lockedText->text().find("Solved so far: 3 of 10"), std::string::npos);
    ASSERT_TRUE(press("CloseMythsButton"));
    for (int p = 3; p < 10; ++p)
        save().save(keys::questionTries(p), -2);
    // The lab is not reopened after the new saves, so opening the deck must count the solved
    // questions again.
    ASSERT_TRUE(press("MythsButton"));
    EXPECT_TRUE(lab.newMythButton->gameObject().activeSelf());
    EXPECT_FALSE(lab.myths->mythHeading->text().empty());
    EXPECT_EQ(events().size(), 1u);
    ASSERT_TRUE(press("NewMythButton"));
}

} // namespace
