/*
 * Checks three separate pieces of the arena game: the quiz before a run, the event score added
 * after it, and the camera size. The quiz tests build a display and an answer handler, then load,
 * answer and move on by direct calls, comparing the answer string, the log and the analytics
 * event. The score test runs a table of shown texts through the submitter and looks at the save,
 * the log and the notice. The camera test calls a static function and needs no engine.
 */
#include "engine/services/PlatformServices.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/QuestionDisplay.hpp"
#include "game/arena/SolutionHandle.hpp"
#include "game/arena/TapTilesSubmitLeaderboards.hpp"
#include "game/arena/cameraSizeAdjust.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/PatrolFixture.hpp"
#include "game/patrol/TextNotifier.hpp"

#include <gtest/gtest.h>

namespace {

using game::ArenaPreQuestions::PreQuestionsObjects;
using game::ArenaPreQuestions::QuestionDisplay;
using game::ArenaPreQuestions::SolutionHandle;

class ArenaRules : public patroltest::PatrolFixture {};

// Exactly one option is marked correct when right is below options; otherwise none is. The options
// are numbered from 0, matching the index passed to AnswerHandle.
PreQuestionsObjects question(int right, int options = 3) {
    PreQuestionsObjects q;
    q.questionText = "Q" + std::to_string(right);
    q.numberOfOptions = options;
    for (int i = 0; i < options; ++i)
        q.AnswerText.push_back({"option " + std::to_string(i), i == right});
    q.solutionText = "Because.";
    return q;
}

TEST_F(ArenaRules, TheQuizNotesEachAnswerAndReportsThemAfterTheThird) {
    QuestionDisplay* display = nullptr;
    SolutionHandle* solution = nullptr;
    int handedOver = 0;
    scene([&] {
        auto& object = engine.createObject("Quiz");
        display = &object.addComponent<QuestionDisplay>();
        for (int i = 0; i < 8; ++i)
            display->questionsObjects.push_back(question(i % 3));
        solution = &object.addComponent<SolutionHandle>();
        solution->questionDisplay = display;
        solution->OnAllQuestionsAnswered.add([&] { ++handedOver; });
    });
    // Question 4 right (its option 1), question 1 with option 2 (wrong), question 7 right.
    display->LoadQuestion(4);
    // The order is load, answer, then next. A right answer is noted as the question's index and Y,
    // a wrong one as the index and the chosen option, so question 1 with option 2 becomes "1 2, ".
    solution->AnswerHandle(1);
    solution->LoadNextQuestion();
    display->LoadQuestion(1);
    solution->AnswerHandle(2);
    solution->LoadNextQuestion();
    display->LoadQuestion(7);
    solution->AnswerHandle(1);
    EXPECT_EQ(handedOver, 0);
    // The third answer alone does not finish the round; this call does. Eight questions are
    // available, but three answers end it, and they go out together in one analytics event.
    solution->LoadNextQuestion();

    EXPECT_EQ(solution->AnalyticsToSend, "4 Y, 1 2, 7 Y, ");
    EXPECT_EQ(handedOver, 1);
    EXPECT_EQ(loggedCount("You answered correctly"), 2u);
    EXPECT_EQ(loggedCount("You answered WRONG!"), 1u);
    EXPECT_TRUE(logged("Ready for Arena mode"));
    const auto& events = engine::PlatformServices::of(engine).recordedAnalytics().events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "ArenaPreQuestions");
    const engine::AnalyticsParameters expected{{"Answers Given", std::string("4 Y, 1 2, 7 Y, ")}};
    EXPECT_EQ(events[0].parameters, expected);
}

TEST_F(ArenaRules, AQuestionShortOfOptionsIsFilledAsItIsShown) {
    QuestionDisplay* display = nullptr;
    std::array<engine::Text*, 4> labels{};
    scene([&] {
        auto& object = engine.createObject("Quiz");
        display = &object.addComponent<QuestionDisplay>();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            auto& button = engine.createObject("Option", &object.transform());
            labels[i] = &engine.createObject("Label", &button.transform()).addComponent<engine::Text>();
            display->optionsText[i] = labels[i];
        }
        PreQuestionsObjects shortOne = question(0, 1);
        // Claims three options while the list holds one. The two missing entries are expected as
        // empty, incorrect answers, so their buttons stay visible without text, and only the
        // fourth button is hidden.
        shortOne.numberOfOptions = 3;
        display->questionsObjects = {shortOne};
    });
    EXPECT_EQ(display->questionsObjects[0].AnswerText.size(), 3u);
    EXPECT_EQ(labels[0]->text(), "option 0");
    EXPECT_EQ(labels[2]->text(), "");
    EXPECT_TRUE(labels[2]->transform().parent()->gameObject().activeSelf());
    EXPECT_FALSE(labels[3]->transform().parent()->gameObject().activeSelf());
    EXPECT_EQ(display->correctOptions(), (std::vector<bool>{true, false, false}));
}

// The event score of an arena run, from the final score text.
TEST_F(ArenaRules, AnArenaScoreAddsFiveTimesItselfForAnEnrolledPlayerOnly) {
    struct Case {
        bool enrolled;
        const char* shown;
        int added;   // to an event score of 40
        bool failed; // "Submission to leaderboards failed"
    };
    // For "14" the gain is 14 * 5 = 70, taking 40 to 110. A leading plus is accepted, but a space,
    // trailing letters or an empty text fail the submission. 429496729 * 5 is 2147483645, just
    // within a 32-bit int; the 40 already stored takes the sum past 2147483647.
    const Case cases[] = {
        {true, "14", 70, false},      {true, "0", 0, false},  {true, "+3", 15, false},
        {false, "14", 0, false},      {true, "abc", 0, true}, {true, "12a", 0, true},
        {true, "", 0, true},          {true, " 7", 0, true},  {true, "99999999999", 0, true},
        {true, "429496729", 0, true}, // five times it does not fit the score
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The cases share one fixture, so the save and the captured log are emptied first;
        // otherwise an earlier failure message would satisfy a later check.
        save().clear();
        capture->clear();
        save().save(game::keys::ziq2020Enrolled, c.enrolled);
        // The score is stored only for an enrolled player, so that for the other one its mere
        // existence would show an unwanted write.
        if (c.enrolled)
            save().save(game::keys::ziq2020Score, 40);
        game::TapTilesSubmitLeaderboards* submit = nullptr;
        engine::Text* notice = nullptr;
        scene([&] {
            auto& notifier = engine.createObject("Notifier").addComponent<game::TextNotifier>();
            notice = &engine.createObject("Text", &notifier.transform()).addComponent<engine::Text>();
            notifier.notificationText = notice;
            auto& object = engine.createObject("Submit");
            submit = &object.addComponent<game::TapTilesSubmitLeaderboards>();
            submit->scoreText = &object.addComponent<engine::Text>();
            submit->scoreText->setText(c.shown);
        });
        submit->submitScore();
        if (c.enrolled)
            EXPECT_EQ(save().load(game::keys::ziq2020Score), 40 + c.added);
        else
            EXPECT_FALSE(save().exists(game::keys::ziq2020Score))
                << "nothing written for a player not enrolled";
        EXPECT_EQ(logged("Submission to leaderboards failed"), c.failed);
        // A score of 0 still counts as a submission and shows "+0"; the notice stays empty only on
        // failure or without enrolment.
        EXPECT_EQ(notice->text(),
                  c.enrolled && !c.failed ? "ZIQ Leaderboard +" + std::to_string(c.added) : "");
        // The text was created under the notifier, so its parent is the object to remove before
        // the next case builds another.
        engine.destroy(notice->transform().parent()->gameObject());
        frames(1);
    }
}

TEST(CameraSizeAdjust, TheViewIsAlwaysFiveAndFiveEighthsUnitsAcrossTheColumn) {
    using game::TapTiles::cameraSizeAdjust;
    EXPECT_FLOAT_EQ(cameraSizeAdjust::orthographicSizeFor(1080, 1920, 5), 5);
    // The size is half the view's height, so the width is 2 * 5.625 * 1080 / 2160 = 5.625, the
    // same as 2 * 5 * 1080 / 1920 on the shorter screen.
    EXPECT_FLOAT_EQ(cameraSizeAdjust::orthographicSizeFor(1080, 2160, 5), 5.625f);
    EXPECT_FLOAT_EQ(cameraSizeAdjust::orthographicSizeFor(540, 960, 5), 5);
    EXPECT_FLOAT_EQ(cameraSizeAdjust::orthographicSizeFor(1280, 720, 5), 5) << "a wide window: the column";
    // A square window, like the wide one and the empty screen, gives back the third argument, here
    // 4.
    EXPECT_FLOAT_EQ(cameraSizeAdjust::orthographicSizeFor(720, 720, 4), 4);
    EXPECT_FLOAT_EQ(cameraSizeAdjust::orthographicSizeFor(0, 0, 5), 5) << "no screen yet";
}

} // namespace
