/*
 * Plays whole arena runs through simulated presses and checks what the player, the save and the
 * analytics get from them. Each test calls openArena() itself, so that saved values and asset
 * files it needs can be written first. A run goes from waiting to playing with a dark tile, to the
 * revive question with the first light one, then back to waiting after a right answer or to over
 * after a wrong one. The fixture's small helpers derive that state from the manager and the
 * progression and always aim at the row still untapped, so tests mostly compare state, score and
 * row count around a press.
 */
#include "engine/camera/CameraRig.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/PauseControl.hpp"
#include "game/arena/ReviveQuestionLoader.hpp"
#include "game/arena/SendAnalytics.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/TextNotifier.hpp"
#include "scenes/arena/ArenaSceneFixture.hpp"

#include <functional>
#include <gmock/gmock.h>

namespace arenatest {

namespace {

using engine::AnalyticsParameters;
using engine::AnalyticsValue;

class TapTilesRun : public ArenaSceneFixture {
protected:
    // The run's state as the table below names it.
    std::string state() {
        // The order matters: a manager that is over wins over whatever the progression says, so
        // "revive" means a miss whose question is still open.
        if (manager().over())
            return "over";
        if (progression().GameOver)
            return "revive";
        // A disabled progression reads as "waiting" both before the first tile tap and after a
        // right revive answer.
        return progression().enabled() ? "playing" : "waiting";
    }

    int score() { return manager().score; }
    int rowsMade() { return run.spawner->rowsSpawned(); }

    // The untapped row is looked up anew on each call, so a loop of these taps climbs one row and
    // gains one point per call.
    void tapDark() { tap(dark(untappedRow())); }
    void tapLight() { tap(light(untappedRow())); }
    // Answering takes two presses: the answer alone leaves the run in "revive", and the continue
    // control then resumes or ends it. A failed ASSERT returns from this helper only, so callers
    // check the state afterwards.
    void answerRevive(bool right) {
        ASSERT_TRUE(press(right ? "ReviveRightAnswerButton" : "ReviveWrongAnswerButton"));
        ASSERT_TRUE(press("ReviveContinueButton"));
    }

    // Gives the parameters only if exactly one event was sent. None or a duplicate yields an empty
    // set, which fails against the expected values.
    AnalyticsParameters arenaReport() {
        const auto sent = eventsNamed(game::TapTiles::SendAnalytics::eventName);
        return sent.size() == 1 ? sent.front().parameters : AnalyticsParameters{};
    }
};

// A row is "tapped" once any of its tiles has been; the blue row is the one missed before a revive.
TEST_F(TapTilesRun, EachPressCountsByTheRunsStateAndWhatItLandsOn) {
    // One press in one situation. The state may also be "revived", which state() itself reports as
    // "waiting"; score and rows are differences, not totals.
    struct Case {
        const char* state;
        const char* target;
        int score; // points added
        int rows;  // rows added by the press
        const char* after;
    };
    // A press that reaches the tiles' plane adds a row even when it scores nothing, while a
    // control or a press in "revive" or "over" adds none. The two "light" rows show the single
    // revive: from "playing" a light tile leads to "revive", from "revived" straight to "over".
    // The blue row restarts the scroll without a point.
    const Case cases[] = {
        {"waiting", "dark", 1, 1, "playing"},    {"waiting", "light", 0, 1, "revive"},
        {"waiting", "empty", 0, 1, "waiting"},   {"waiting", "control", 0, 0, "waiting"},
        {"playing", "dark", 1, 1, "playing"},    {"playing", "light", 0, 1, "revive"},
        {"playing", "tapped", 0, 1, "playing"},  {"playing", "empty", 0, 1, "playing"},
        {"playing", "control", 0, 0, "playing"}, {"revive", "dark", 0, 0, "revive"},
        {"revive", "light", 0, 0, "revive"},     {"revived", "blue", 0, 1, "playing"},
        {"revived", "dark", 1, 1, "playing"},    {"revived", "light", 0, 1, "over"},
        {"revived", "empty", 0, 1, "waiting"},   {"over", "dark", 0, 0, "over"},
        {"over", "light", 0, 0, "over"},
    };
    // The arena is opened again for each case, so no score, revive or tapped row carries over to
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " x " + c.target);
        openArena();
        std::vector<TileInfo*> tapped, missed;
        const std::string from = c.state;
        // The starting state is reached by playing up to it, not by setting fields. The tapped row
        // is kept because untappedRow() would no longer return it once the "tapped" case needs it.
        if (from != "waiting") {
            tapped = untappedRow();
            tap(dark(tapped));
        }
        // All three states pass through a first miss. The missed row is fetched before the tap for
        // the same reason, and is the blue one after a revive.
        if (from == "revive" || from == "revived" || from == "over") {
            missed = untappedRow();
            tap(light(missed));
        }
        if (from == "revived")
            answerRevive(true);
        if (from == "over")
            answerRevive(false);
        // Confirms the setup before the press is judged; otherwise a wrong start could look like a
        // wrong result.
        ASSERT_EQ(state(), from == "revived" ? "waiting" : from);

        engine.setTimeScale(0); // nothing scrolls, so the view adds no rows of its own
        // Baselines come after the setup, which scores and adds rows too. For "revived" with
        // "dark" the setup has already made one point, so the press takes the score from 1 to 2
        // and the difference is 1.
        const int scoreBefore = score();
        const int rowsBefore = rowsMade();
        // "tapped" needs a state whose setup tapped a dark tile and "blue" one with a miss; in
        // other rows of the table these vectors could be empty, and back() or front() would be
        // undefined.
        const std::string target = c.target;
        if (target == "dark")
            tapDark();
        else if (target == "light")
            tapLight();
        else if (target == "tapped")
            tap(*tapped.back());
        else if (target == "blue")
            tap(*missed.front());
        else if (target == "empty")
            tapWorld({2.7f, untappedRow().front()->transform().position().y}); // right of the rows
        else
            press("PauseButton");
        EXPECT_EQ(score() - scoreBefore, c.score);
        EXPECT_EQ(rowsMade() - rowsBefore, c.rows);
        EXPECT_EQ(state(), c.after);
    }
}

// Twelve tiles before the miss and eighteen after the revive make the final 30, and the numbers
// differ so that the two parts cannot be confused in the report.
TEST_F(TapTilesRun, TheFirstMissOffersTheReviveAndARightAnswerContinuesTheRunOnce) {
    openArena();
    for (int i = 0; i < 12; ++i)
        tapDark();
    tapLight();
    EXPECT_TRUE(shown("RevivePanel"));
    EXPECT_EQ(manager().scoreBeforeRevive, 12);
    // Taken after the miss, which added a row of its own, so any change during the answer could
    // only come from a press falling through to a tile.
    const int rowsBefore = rowsMade();

    // The answer and the continue control sit over tiles: neither taps them.
    answerRevive(true);
    EXPECT_FALSE(shown("RevivePanel"));
    EXPECT_EQ(state(), "waiting");
    EXPECT_EQ(rowsMade(), rowsBefore);
    EXPECT_EQ(score(), 12);
    // The latest tap is the light tile that was missed, yet the revived colour must be on every
    // tile of its group, not just on that one.
    TileInfo& blue = *progression().latestTap->getComponent<TileInfo>();
    for (const auto& tile : *blue.tileGroup.tiles)
        EXPECT_EQ(tile->gameObject().getComponent<engine::SpriteRenderer>()->color, TileInfo::revivedColor);

    // Exact equality is right for the height here: without scrolling nothing is added to it, so
    // there is no rounding to allow for.
    const float heightAtRevive = progression().transform().position().y;
    seconds(2);
    EXPECT_EQ(progression().transform().position().y, heightAtRevive) << "nothing scrolls until a tile tap";
    for (int i = 0; i < 18; ++i)
        tapDark();
    tapLight();
    EXPECT_EQ(state(), "over") << "one revive a run";
    EXPECT_FALSE(shown("RevivePanel"));
    EXPECT_TRUE(shown("GameOverPanel"));
    EXPECT_EQ(run.manager->FinalScoreText->text(), "30");
    // "Score1" is the score at the first miss and "Score1+2" the total of the run, so the second
    // is 30 and not the 18 gained after the revive.
    const AnalyticsParameters expected{{"Score1", 12},
                                       {"Revive", std::string("Success")},
                                       {"Score1+2", 30},
                                       {"ReviveQuestion", run.reviveQuestions->questionID}};
    EXPECT_EQ(arenaReport(), expected);
}

TEST_F(TapTilesRun, AWrongAnswerEndsTheRunAndReportsTheScoreTwice) {
    openArena();
    for (int i = 0; i < 5; ++i)
        tapDark();
    tapLight();
    // The two presses are made separately instead of through answerRevive(), so that the moment
    // between answer and continue can be checked.
    ASSERT_TRUE(press("ReviveWrongAnswerButton"));
    EXPECT_TRUE(shown("SolutionText")) << "the solution shows with the answer";
    EXPECT_EQ(state(), "revive") << "the run ends on continue";
    ASSERT_TRUE(press("ReviveContinueButton"));
    EXPECT_EQ(state(), "over");
    EXPECT_TRUE(shown("GameOverPanel"));
    // Without a second part the total equals the score at the miss, so both entries are 5.
    const AnalyticsParameters expected{{"Score1", 5},
                                       {"Revive", std::string("Failed")},
                                       {"Score1+2", 5},
                                       {"ReviveQuestion", run.reviveQuestions->questionID}};
    EXPECT_EQ(arenaReport(), expected);
    EXPECT_EQ(eventsNamed("Arena").size(), 1u) << "the final game over reports nothing more";
}

TEST_F(TapTilesRun, RetryReloadsTheArenaWithAFreshRevive) {
    openArena();
    tapLight();
    answerRevive(true);
    tapLight();
    ASSERT_EQ(state(), "over");
    ASSERT_TRUE(press("RetryButton"));
    // Lets the reload finish before the new scene's values are read.
    seconds(1);
    EXPECT_EQ(score(), 0);
    EXPECT_FALSE(manager().revived);
    // A revive carried over from the old run would make this first miss end the new one without
    // showing the panel.
    tapLight();
    EXPECT_TRUE(shown("RevivePanel"));
}

TEST_F(TapTilesRun, SendingReviveSuccessInARunThatNeverRevivedSendsNothing) {
    openArena();
    run.analytics->SendAnalyticsReviveSuccess();
    EXPECT_TRUE(eventsNamed("Arena").empty());
}

TEST_F(TapTilesRun, APressIsMatchedToThePictureDrawnAndShowsItsColourInThatFrame) {
    openArena();
    tapDark();
    // The speed is set just before the frame under test, so that the tiles move far enough for a
    // press matched after the scroll to miss its target.
    progression().Speed = 15; // 1.5 units in one long frame: most of a row
    TileInfo& target = dark(untappedRow());
    // The screen point is taken before the frame runs, as a player would aim at the picture last
    // drawn.
    const engine::Vector2 seen = screenOf(target.transform().position().xy());
    engine::Input::of(engine).queue().tap(1, seen);
    engine.runFrames(1, 0.1f);
    EXPECT_TRUE(target.rowClicked());
    EXPECT_EQ(target.gameObject().getComponent<engine::SpriteRenderer>()->color, TileInfo::tappedColor);
    // One point is from the opening tap and one from this press.
    EXPECT_EQ(score(), 2);
}

TEST_F(TapTilesRun, EveryNewFingerAndTheMouseCount) {
    openArena();
    // The rows are fetched once, so the three presses land on three different rows though none has
    // been handled yet.
    const auto all = rows();
    engine::InputQueue& queue = engine::Input::of(engine).queue();
    queue.pointerDown(1, screenOf(dark(all[0]).transform().position().xy()));
    queue.pointerDown(2, screenOf(dark(all[1]).transform().position().xy()));
    queue.pointerDown(engine::mousePointerId, screenOf(dark(all[2]).transform().position().xy()));
    // A single frame must take all three presses; handling just one pointer per frame would leave
    // the score at 1.
    frames(1);
    EXPECT_EQ(score(), 3);
    queue.pointerUp(1, {});
    queue.pointerUp(2, {});
    queue.pointerUp(engine::mousePointerId, {});
    frames(1);
    EXPECT_EQ(score(), 3) << "a release is no press";
}

TEST_F(TapTilesRun, RowsNeverRunOutAndThoseLeftBehindGo) {
    openArena();
    tapDark();
    seconds(30);
    // The orthographic size is half the height of the view, hence the distance taken both up and
    // down from the camera.
    const float view = run.camera->orthographicSize;
    int inView = 0, untapped = 0;
    for (const auto& row : rows()) {
        const float y = row.front()->transform().position().y;
        if (y > cameraHeight() - view && y < cameraHeight() + view) {
            ++inView;
            // One tile answers for its whole row, since rowClicked() tells of the row and not of
            // the tile.
            untapped += row.front()->rowClicked() ? 0 : 1;
        }
    }
    EXPECT_GE(inView, 4);
    EXPECT_GE(untapped, 4);
    EXPECT_LT(rows().size(), 20u) << "rows far below the view are removed";
    EXPECT_EQ(state(), "playing") << "rows scrolling away untapped cost nothing";
}

TEST_F(TapTilesRun, TheScrollGrowsByItsFactorEveryMinuteAtAnyFrameRate) {
    for (const float step : {1.0f / 60.0f, 1.0f / 144.0f}) {
        SCOPED_TRACE(step);
        openArena();
        progression().Speed = 2;
        progression().SpeedIncreaseFactor = 1;
        const float start = progression().transform().position().y;
        // Adding a half rounds to the nearest frame count, 3600 or 8640, where a quotient just
        // below the whole number would otherwise lose a frame.
        engine.runFrames(static_cast<int>(60 / step + 0.5f), step);
        EXPECT_EQ(progression().transform().position().y, start) << "none while waiting";

        // Enabling the progression starts the scroll without a tap. The speed of 3 at the end also
        // shows that the waiting minute did not count towards the growth.
        progression().setEnabled(true);
        engine.runFrames(static_cast<int>(60 / step + 0.5f), step);
        EXPECT_NEAR(progression().Speed, 3, 1e-3);
        EXPECT_NEAR(progression().transform().position().y - start, 150, 0.02);
    }
}

// The column is 5.625 units wide at every size. A 9:16 or wider screen keeps the size 5, as 2 x 5
// x 9 / 16 = 5.625; at 1080 x 2160 the aspect is 0.5, so the size grows to 5.625 to keep that
// width.
TEST_F(TapTilesRun, TheViewFitsTheScreenAndAWideWindowShowsACentredColumn) {
    struct Case {
        int width, height;
        float size;
    };
    openArena();
    for (const Case c :
         {Case{1080, 2160, 5.625f}, Case{1280, 720, 5}, Case{2000, 720, 5}, Case{1080, 1920, 5}}) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        engine.screen().width = c.width;
        engine.screen().height = c.height;
        frames(2); // resized between frames
        EXPECT_NEAR(run.rig->orthographicSize, c.size, 1e-4);
        EXPECT_NEAR(run.camera->orthographicSize, c.size, 1e-4);
        // Beside the column the curtains cover the world; the column is 9:16 at most.
        const float column = std::min(static_cast<float>(c.width), c.height * 9.0f / 16.0f);
        const float left = engine::RectTransform::of(*engine.find("LeftCurtain")).screenRect().max().x;
        EXPECT_NEAR(left, (c.width - column) / 2, 1.0f);
        EXPECT_NEAR(screenOf({-2.8125f, 0}).x, (c.width - column) / 2, 1.0f)
            << "5.625 units across the column";
    }
}

TEST_F(TapTilesRun, PauseStopsTimeWhileTheRunIsOnAndTheMenuPutsItBack) {
    openArena();
    // Losing the focus asks for a pause as the button does, but the request is handled in a frame,
    // so one must run before the check.
    engine.postFocus(false);
    frames(1);
    EXPECT_FALSE(run.pause->paused()) << "nothing to lose while waiting";

    tapDark();
    engine.postFocus(false);
    frames(1);
    EXPECT_TRUE(run.pause->paused());
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_TRUE(shown("PausePanel"));
    // With the time scale at 0 a second of frames must leave the height exactly as it was.
    const float height = progression().transform().position().y;
    seconds(1);
    EXPECT_EQ(progression().transform().position().y, height);
    ASSERT_TRUE(press("ResumeButton"));
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_FALSE(shown("PausePanel"));

    engine::Input::of(engine).queue().keyPress("Escape");
    frames(1);
    EXPECT_TRUE(run.pause->paused());
    engine::Input::of(engine).queue().keyPress("Escape");
    frames(1);
    EXPECT_FALSE(run.pause->paused()) << "the back key again resumes";

    ASSERT_TRUE(press("PauseButton"));
    ASSERT_TRUE(press("MenuButton"));
    EXPECT_EQ(engine.time().timeScale, 1) << "time back before the covering animation";
    seconds(1.5f);
    EXPECT_EQ(engine.activeSceneIndex(), 1);
}

TEST_F(TapTilesRun, NoPauseOverTheReviveQuestion) {
    openArena();
    tapLight();
    ASSERT_TRUE(shown("RevivePanel"));
    engine::Input::of(engine).queue().keyPress("Escape");
    frames(1);
    EXPECT_FALSE(run.pause->paused());
    EXPECT_EQ(engine.time().timeScale, 1);
}

// An entry without a wrong answer cannot fill both buttons. The file is written before the arena
// opens, and the first miss then goes straight to "over".
TEST_F(TapTilesRun, ARefusedReviveFileMeansNoReviveAndSaysWhy) {
    writeAsset(
        "revive-questions.json",
        R"([{"QuestionText": "Q", "CorrectAnswerText": "R", "WrongAnswerText": [], "SolutionText": "S", "source": "WHO"}])");
    openArena();
    EXPECT_TRUE(capture->contains("revive-questions.json: entry 0"));
    tapDark();
    tapLight();
    EXPECT_EQ(state(), "over");
    EXPECT_FALSE(shown("RevivePanel"));
    EXPECT_TRUE(shown("GameOverPanel"));
}

TEST_F(TapTilesRun, AReviveQuestionShowsItsFirstWrongAnswerOnly) {
    writeAsset("revive-questions.json",
               R"([{"QuestionText": "Which is kind?", "CorrectAnswerText": "Cough into your elbow",
                    "WrongAnswerText": ["Cough on a friend", "Cough on the bus", "Cough at the screen"],
                    "SolutionText": "Elbows catch coughs.", "source": "WHO"}])");
    openArena();
    tapLight();
    // The controls carry their text on a child, so the label is searched for below the named
    // object.
    auto label = [this](const char* name) {
        return engine.find(name)->getComponentInChildren<engine::Text>()->text();
    };
    EXPECT_EQ(label("ReviveWrongAnswerButton"), "Cough on a friend");
    EXPECT_EQ(label("ReviveRightAnswerButton"), "Cough into your elbow");
    EXPECT_EQ(label("QuestionText"), "Which is kind?");
}

// The event score of a run: for an enrolled player, five points a tile, the revived run's total.
TEST_F(TapTilesRun, AnEnrolledPlayersRunAddsFiveTimesItsTotalToTheEventScore) {
    // Enrolment and the earlier score must be in the save before the run starts.
    save.save(game::keys::ziq2020Enrolled, true);
    save.save(game::keys::ziq2020Score, 100);
    openArena();
    for (int i = 0; i < 4; ++i)
        tapDark();
    tapLight();
    answerRevive(true);
    for (int i = 0; i < 3; ++i)
        tapDark();
    tapLight();
    // Four tiles and three after the revive are 7, so 100 + 7 x 5 = 135. Counting the first part
    // again at the miss would give 155.
    EXPECT_EQ(save.load(game::keys::ziq2020Score), 135);
    ASSERT_TRUE(game::TextNotifier::instance);
    EXPECT_EQ(game::TextNotifier::instance->notificationText->text(), "ZIQ Leaderboard +35");
}

TEST_F(TapTilesRun, ARunOfAPlayerNotEnrolledLeavesNoEventScore) {
    openArena();
    tapDark();
    tapLight();
    answerRevive(false);
    // The key must be absent altogether; a stored zero would fail too.
    EXPECT_FALSE(save.exists(game::keys::ziq2020Score));
}

} // namespace

} // namespace arenatest
