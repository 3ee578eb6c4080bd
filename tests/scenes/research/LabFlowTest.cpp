// The research flow in the lab as built for the game: picking, researching, answering and the
// rewards, with the cards turning solved at once.
#include "LabFixture.hpp"
#include "engine/ui/HoldButton.hpp"
#include "engine/ui/Text.hpp"
#include "game/research/AnswerTimer.hpp"
#include "game/research/DNABase.hpp"
#include "game/research/DNATimer.hpp"
#include "game/research/Questions.hpp"
#include "game/research/ResearchManager.hpp"
#include "game/research/ShowAvailableDNA.hpp"

namespace {

using labtest::LabFixture;
namespace keys = game::keys;

// Plays the research flow through its buttons, from picking a card to collecting the reward, and
// checks panels, saved keys, rewards and reported events on the way. SetUp() opens the lab, so a
// test that plants further keys opens it again for them to be read. A card's saved tries carry the
// outcome: wrong answers and timeouts count it up from 0, and a right answer stores the number of
// tries as a negative.
class LabFlowTest : public LabFixture {
protected:
    void SetUp() override {
        save().save(keys::currentLevel, 6);
        openLab();
    }
    // Looks the card up afresh at each call, so it still works after openLab() has rebuilt the
    // grid.
    game::DNABase& card(int k) { return *lab.grid->cardAt(k); }
};

TEST_F(LabFlowTest, PickStartWaitAnswerRightAndCollect) {
    EXPECT_TRUE(shown(lab.titlePanel));
    ASSERT_TRUE(press("CardButton0"));
    EXPECT_TRUE(shown(lab.startPanel));
    EXPECT_FALSE(shown(lab.titlePanel));
    EXPECT_TRUE(card(0).highlightSelected->activeSelf());
    EXPECT_EQ(lab.manager->timers[0]->text(), "00:00:06");

    ASSERT_TRUE(press("StartResearchButton"));
    EXPECT_TRUE(shown(lab.incubatingPanel));
    EXPECT_EQ(save().load(keys::researchingIndex), 0);
    // press() clicks and then runs a frame, so one dt of the 6 s is already gone.
    EXPECT_NEAR(save().load(keys::researchEndTime).secondsSince(clock->now()), 6 - dt, 0.02);
    EXPECT_TRUE(logged("Research 0 ends at 2020-05-01T09:30:06"));

    stepSeconds(6.2f);
    ASSERT_TRUE(shown(lab.questionPanel));
    EXPECT_EQ(lab.questionText->text(), "How long should you wash your hands?");
    EXPECT_TRUE(save().exists(keys::timeOfAnsweringEndsAt));

    // The half second keeps the frames before the click from dropping the whole seconds left below
    // 20.
    leaveToAnswer(20.5);
    ASSERT_TRUE(press("CorrectAnswerButton"));
    EXPECT_TRUE(shown(lab.winPanel));
    EXPECT_EQ(save().load(keys::questionTries(0)), -1);
    EXPECT_EQ(save().load(keys::coins), 1000);
    EXPECT_EQ(save().load(keys::cure), 4);
    EXPECT_EQ(save().load(keys::availableSanitizer), 1) << "the card showed a bottle: it is given";
    EXPECT_FALSE(save().exists(keys::researchEndTime));
    EXPECT_FALSE(save().exists(keys::timeOfAnsweringEndsAt));
    EXPECT_TRUE(logged("ZIQ Leaderboard + 3000 + 1500")) << "easy, first try, 20 s left";
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].name, "Correct_Answer");
    EXPECT_EQ(events()[0].parameters, (engine::AnalyticsParameters{{"QuestionID", "Q0"}, {"Tries", 1}}));

    // Solved at once: closed to taps, showing its accuracy, not highlighted.
    EXPECT_TRUE(card(0).completedText->activeSelf());
    EXPECT_EQ(card(0).timerText->text(), "Accuracy: 100.00%");
    EXPECT_FALSE(card(0).highlightSelected->activeSelf());
    ASSERT_TRUE(press("CollectRewardButton"));
    EXPECT_TRUE(shown(lab.titlePanel));
    // The result is not asserted: the button may refuse the click or take it and do nothing. What
    // counts is that no start panel shows and no card is picked.
    press("CardButton0");
    EXPECT_FALSE(shown(lab.startPanel)) << "a solved card pays once";
    EXPECT_EQ(lab.manager->researchingIndex, -1);
}

TEST_F(LabFlowTest, WrongAnswersCountUpAndTheRightOneSolvesWithItsTries) {
    // Each round waits out the research again, as a wrong answer ends it; the tries are saved as
    // 1, then 2.
    for (int wrong = 1; wrong <= 2; ++wrong) {
        researchAndOpenQuestion(4, 12);
        ASSERT_TRUE(press("WrongAnswerButton1"));
        EXPECT_TRUE(shown(lab.failedPanel));
        EXPECT_TRUE(shown(lab.titlePanel));
        EXPECT_EQ(save().load(keys::questionTries(4)), wrong);
        EXPECT_FALSE(save().exists(keys::researchEndTime));
        EXPECT_FALSE(save().exists(keys::timeOfAnsweringEndsAt)) << "a wrong answer stops the countdown";
        ASSERT_TRUE(press("TryAnotherButton"));
    }
    researchAndOpenQuestion(4, 12);
    leaveToAnswer(9.5);
    ASSERT_TRUE(press("CorrectAnswerButton"));
    // Right on the third try, so -3, and the accuracy is 100 / 3.
    EXPECT_EQ(save().load(keys::questionTries(4)), -3);
    EXPECT_EQ(card(4).timerText->text(), "Accuracy: 33.33%");
    EXPECT_EQ(events().back().parameters, (engine::AnalyticsParameters{{"QuestionID", "Q4"}, {"Tries", 3}}));
    EXPECT_EQ(save().load(keys::coins), 5000);
    EXPECT_EQ(save().load(keys::availableSanitizer), 2);
    // The figures fit a division by the three tries: 5000 / 3 gives 1666, and 9 s at 75 each is
    // 675, a third of which is 225. The coins above stay at the full 5000.
    EXPECT_TRUE(logged("ZIQ Leaderboard + 1666 + 225")) << "hard, third try, 9 s left";
}

TEST_F(LabFlowTest, TimeUpIsAWrongAnswerReportedWithItsQuestionAndTries) {
    // One earlier wrong answer, so the timeout makes the second try and the event reports 2.
    save().save(keys::questionTries(2), 1);
    openLab();
    researchAndOpenQuestion(2, 8);
    stepSeconds(30.2f);
    EXPECT_TRUE(shown(lab.failedPanel));
    EXPECT_EQ(save().load(keys::questionTries(2)), 2);
    ASSERT_FALSE(events().empty());
    EXPECT_EQ(events().back().name, "TimeUp_Answer");
    EXPECT_EQ(events().back().parameters, (engine::AnalyticsParameters{{"QuestionID", "Q2"}, {"Tries", 2}}));
    EXPECT_FALSE(save().exists(keys::timeOfAnsweringEndsAt));
}

// After a wrong answer stopped the countdown, the next question of the same visit still times out.
TEST_F(LabFlowTest, AVisitsSecondQuestionTimesOutToo) {
    researchAndOpenQuestion(1, 6);
    ASSERT_TRUE(press("WrongAnswerButton2"));
    ASSERT_TRUE(press("TryAnotherButton"));
    // The lab is not reopened between the two questions, so the same answer timer must run again
    // after the wrong answer stopped it.
    researchAndOpenQuestion(1, 6);
    EXPECT_FALSE(lab.answerTimer->TimeUp);
    stepSeconds(30.2f);
    EXPECT_TRUE(shown(lab.failedPanel));
    EXPECT_EQ(save().load(keys::questionTries(1)), 2);
}

TEST_F(LabFlowTest, CardsCannotBePickedWhileAResearchRuns) {
    ASSERT_TRUE(press("CardButton0"));
    ASSERT_TRUE(press("StartResearchButton"));
    press("CardButton1");
    EXPECT_EQ(lab.manager->researchingIndex, 0);
    EXPECT_FALSE(shown(lab.startPanel));
    EXPECT_TRUE(shown(lab.incubatingPanel));
}

TEST_F(LabFlowTest, LockedCardsDoNothing) {
    // Level 2 opens cards 0 and 1, so card 2 is the first locked one.
    save().save(keys::currentLevel, 2);
    openLab();
    press("CardButton2");
    EXPECT_TRUE(shown(lab.titlePanel));
    EXPECT_EQ(lab.manager->researchingIndex, -1);
}

TEST_F(LabFlowTest, HoldingASolvedCardShowsItsQuestionAndAnswer) {
    save().save(keys::questionTries(3), -2);
    openLab();
    engine::Button& solved = button("CardButton3");
    // An unchecked cast: it holds as long as the lab builds its cards with HoldButton. The events
    // are invoked directly, with no pointer and no frame, so the panel must switch inside the
    // handlers.
    auto& hold = static_cast<engine::HoldButton&>(solved);
    hold.onPress.invoke();
    ASSERT_TRUE(shown(lab.previewPanel));
    EXPECT_EQ(lab.manager->AnswerPreviewText->text(), "What helps a stuffy room?\nFresh air");
    hold.onRelease.invoke();
    EXPECT_FALSE(shown(lab.previewPanel));
    // An open card shows nothing while held.
    static_cast<engine::HoldButton&>(button("CardButton0")).onPress.invoke();
    EXPECT_FALSE(shown(lab.previewPanel));
}

} // namespace
