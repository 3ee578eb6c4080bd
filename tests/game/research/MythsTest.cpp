// The myth deck: when it opens, what asking for a card does, and the table it is read from.
#include "game/research/Myths.hpp"

#include "engine/services/PlatformServices.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/PatrolFixture.hpp"
#include "game/research/CsvTable.hpp"

#include <set>

namespace {

namespace keys = game::keys;

class MythsTest : public patroltest::PatrolFixture {
protected:
    // Builds a deck of numbered cards with its texts and a hidden button, then runs one frame.
    // Tests save their solved questions before calling it, because they read the progress text as
    // soon as it returns.
    game::Myths& deck(int cards = 3) {
        game::Myths* made = nullptr;
        scene([&] {
            engine::GameObject& object = engine.createObject("Deck");
            made = &object.addComponent<game::Myths>();
            made->mythHeading =
                &engine.createObject("Heading", &object.transform()).addComponent<engine::Text>();
            made->mythDesc =
                &engine.createObject("Description", &object.transform()).addComponent<engine::Text>();
            made->progressText =
                &engine.createObject("Progress", &object.transform()).addComponent<engine::Text>();
            made->newMythButton = &engine.createObject("NewMythButton", &object.transform());
            made->newMythButton->setActive(false);
            for (int i = 0; i < cards; ++i)
                made->myths.push_back({"myth " + std::to_string(i), "fact " + std::to_string(i)});
        });
        frames(1);
        return *made;
    }
    // Marks `count` questions from number `from` on as solved: solve(20, 5) writes 20 to 24. A
    // negative count of tries means solved, and -1 is solved at the first try.
    void solve(int from, int count) {
        for (int p = from; p < from + count; ++p)
            save().save(keys::questionTries(p), -1);
    }
    std::vector<engine::AnalyticsEvent> events() {
        return engine::PlatformServices::of(engine).recordedAnalytics().events();
    }
};

TEST_F(MythsTest, NineSolvedOfTenNeededOpensNothing) {
    solve(0, 9);
    game::Myths& myths = deck();
    EXPECT_EQ(myths.progressText->text(), "9/10");
    EXPECT_FALSE(myths.isAvailable());
    // Asking a closed deck for a card must change nothing: no heading, no button and no analytics
    // event.
    myths.loadMyth();
    EXPECT_EQ(myths.mythHeading->text(), "");
    EXPECT_FALSE(myths.newMythButton->activeSelf());
    EXPECT_TRUE(events().empty());
}

TEST_F(MythsTest, OnlyTheFirstTwentyQuestionsCount) {
    solve(0, 9);
    // These five lie past the counted range, 0 to 19, so the count stays at nine. Question 19 is
    // the last that counts and makes the tenth.
    solve(20, 5);
    EXPECT_FALSE(deck().isAvailable());
    solve(19, 1);
    EXPECT_TRUE(deck().isAvailable());
}

TEST_F(MythsTest, ACardShowsAndItsFirstShowingIsSavedAndReportedOnce) {
    solve(0, 10);
    // With a single card the draw has one possible result, so the second loadMyth() below must
    // repeat it. That is what shows that the save mark stops a second report.
    game::Myths& myths = deck(1);
    EXPECT_EQ(myths.progressText->text(), "") << "an open deck needs no count";
    myths.loadMyth();
    EXPECT_EQ(myths.mythHeading->text(), "myth 0");
    EXPECT_EQ(myths.mythDesc->text(), "fact 0");
    EXPECT_TRUE(myths.newMythButton->activeSelf());
    EXPECT_TRUE(save().load(keys::myth(0)));
    myths.loadMyth();
    ASSERT_EQ(events().size(), 1u) << "the same card again sends nothing";
    EXPECT_EQ(events()[0].name, "myths");
    EXPECT_EQ(events()[0].parameters, (engine::AnalyticsParameters{{"myth", 0}}));
    EXPECT_EQ(loggedCount("Myth shown = 0"), 1u);
}

TEST_F(MythsTest, EveryCardOfTheDeckTurnsUp) {
    solve(0, 10);
    game::Myths& myths = deck(3);
    std::set<std::string> seen;
    // Cards are drawn at random and may repeat, so there are far more draws than cards. The three
    // events at the end show one report per card, not one per showing.
    for (int i = 0; i < 60; ++i) {
        myths.loadMyth();
        seen.insert(myths.mythHeading->text());
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(events().size(), 3u);
}

TEST_F(MythsTest, TheTableMakesTheDeckAndNamesItsBrokenRows) {
    // Starts with no cards, so the two counted below come from the table.
    game::Myths& myths = deck(0);
    myths.LoadMyths(
        game::CsvTable::parse("id,myth,fact\nM0,Sun stops it.,\"It does not, sadly.\"\nM1,Only a myth\n"),
        "myths.csv");
    ASSERT_EQ(myths.myths.size(), 2u);
    EXPECT_EQ(myths.myths[0].heading, "Sun stops it.");
    EXPECT_EQ(myths.myths[0].description, "It does not, sadly.");
    EXPECT_EQ(myths.myths[1].description, "");
    EXPECT_TRUE(logged("myths.csv:3: missing cells: 2 of id, myth and fact"));
}

} // namespace
