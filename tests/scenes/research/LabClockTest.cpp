// The lab's two countdowns against the wall clock: a research and an answer go on while the game is
// closed, and a clock put back, a far date, a corrupt or foreign time or a research that cannot come
// back never blocks the lab.
#include "LabFixture.hpp"
#include "engine/ui/Text.hpp"
#include "game/research/AnswerTimer.hpp"
#include "game/research/DNATimer.hpp"
#include "game/research/ResearchManager.hpp"

#include <filesystem>
#include <fstream>

namespace {

using labtest::LabFixture;
namespace keys = game::keys;

// Checks the lab's two countdowns by moving a manual wall clock and planting end times in the
// save, then looking at which panel shows and which keys were rewritten or removed. Keys are saved
// before openLab(), because the lab reads them as it opens. From there step() moves the clock
// along with the frames, while reopenLater() moves it alone and loads the scene again.
class LabClockTest : public LabFixture {
protected:
    // Opens all six cards but leaves the lab closed, so that a test can plant its saved times
    // first.
    void SetUp() override { save().save(keys::currentLevel, 6); }
    // A research of card `k` saved as running, ending `seconds` from now.
    void running(int k, double seconds) {
        // A negative `seconds` makes a research that is already over, so the next openLab() goes
        // straight to the question.
        save().save(keys::researchingIndex, k);
        save().save(keys::researchEndTime, clock->now().addSeconds(seconds));
    }
    // Written past the store, once the store's own writes are on the disk.
    void corrupt(const std::string& key) {
        // The flush must come first: a write still pending in the store could otherwise land on
        // top of the broken file.
        save().flush();
        std::filesystem::create_directories(dataDir.path() / "save");
        std::ofstream(dataDir.path() / "save" / key) << "{not json";
    }
    bool idle() const { return shown(lab.titlePanel) && !lab.manager->researchInProgress; }
};

// The end is saved as an instant, so it keeps coming nearer while the lab is closed: 12 s less the
// 5 closed and a few frames leaves just under 7, shown as 00:00:06 because part seconds are
// dropped.
TEST_F(LabClockTest, AResearchGoesOnWhileTheGameIsClosed) {
    openLab();
    ASSERT_TRUE(press("CardButton4")); // hard: 12 s
    ASSERT_TRUE(press("StartResearchButton"));
    reopenLater(5);
    EXPECT_TRUE(shown(lab.incubatingPanel));
    EXPECT_EQ(lab.manager->timers[0]->text(), "00:00:06");
    EXPECT_NEAR(lab.researchTimer->CurrentTime, 6, 1.01);
    reopenLater(20);
    EXPECT_TRUE(shown(lab.questionPanel)) << "reopened after its end, the question shows at once";
    EXPECT_EQ(lab.manager->researchingIndex, 4);
    reopenLater(1);
    EXPECT_TRUE(shown(lab.questionPanel)) << "an unanswered question comes back";
}

// About 0.2 s of the answer's 30 are gone before the 10 closed, so 19.8 reads as 19. Another 40 s
// goes past the deadline, which counts as one wrong try.
TEST_F(LabClockTest, AnAnswerResumesItsDeadlineAndOnePastFailsAtOnce) {
    openLab();
    researchAndOpenQuestion(0, 6);
    reopenLater(10);
    ASSERT_TRUE(shown(lab.questionPanel));
    EXPECT_EQ(lab.answerTimer->CurrentTime, 19) << "30 s less the 10 closed and the frames open";
    reopenLater(40);
    EXPECT_FALSE(shown(lab.questionPanel));
    EXPECT_TRUE(shown(lab.failedPanel));
    EXPECT_EQ(save().load(keys::questionTries(0)), 1);
}

TEST_F(LabClockTest, TimesCompareAsInstantsWhateverTheirZone) {
    // The same end, written by a device that was on UTC: 9:30+05:30 is 4:00Z.
    save().save(keys::researchingIndex, 0);
    // Compared by its clock face, 4:00:04 would lie hours before 9:30 and the question would open.
    // As an instant it is 4 s ahead, and the frame run by openLab() leaves 3 whole seconds.
    save().save(keys::researchEndTime, engine::DateTime::fromParts(2020, 5, 1, 4, 0, 4, 0, 0));
    openLab();
    EXPECT_TRUE(shown(lab.incubatingPanel));
    EXPECT_EQ(lab.manager->timeOfResearch, 3);
}

TEST_F(LabClockTest, AClockPutBackCannotStretchAResearchPastItsOwnTime) {
    struct Case {
        const char* what;
        engine::DateTime end;
    };
    const engine::DateTime now = clock->now();
    for (const Case& c :
         {Case{"a day ahead", now.addDays(1)}, Case{"years ahead", now.addDays(3000 * 365)},
          Case{"the last day of year 9999", engine::DateTime::fromParts(9999, 12, 31, 23, 59, 59)}}) {
        save().save(keys::researchingIndex, 2); // medium: 8 s
        save().save(keys::researchEndTime, c.end);
        openLab();
        EXPECT_TRUE(shown(lab.incubatingPanel)) << c.what;
        EXPECT_EQ(lab.manager->timeOfResearch, 8) << c.what;
        // The shortened end is saved too; were just the shown time cut, the next opening would
        // meet the far end again.
        EXPECT_NEAR(save().load(keys::researchEndTime).secondsSince(clock->now()), 8, 0.05) << c.what;
        // Forward jumps still end it early.
        reopenLater(9);
        EXPECT_TRUE(shown(lab.questionPanel)) << c.what;
        ASSERT_TRUE(press("CorrectAnswerButton"));
        // The right answer left -1 here, and a solved card's research is dropped; back at 0, card
        // 2 can run in the next case.
        save().save(keys::questionTries(2), 0);
    }
}

TEST_F(LabClockTest, ACorruptEndIsLongPastAndTheQuestionOpens) {
    save().save(keys::researchingIndex, 1);
    corrupt("researchEndTime");
    openLab();
    EXPECT_TRUE(shown(lab.questionPanel));
    EXPECT_EQ(lab.manager->researchingIndex, 1);
}

TEST_F(LabClockTest, AnUnreadableOrTooFarDeadlineStartsTheAnswerAgain) {
    for (const bool unreadable : {true, false}) {
        running(0, -1);
        if (unreadable)
            corrupt("timeOfAnsweringEndsAt");
        else
            save().save(keys::timeOfAnsweringEndsAt, clock->now().addSeconds(3600));
        openLab();
        ASSERT_TRUE(shown(lab.questionPanel));
        step(1);
        EXPECT_EQ(lab.answerTimer->CurrentTime, 29) << unreadable;
        EXPECT_NEAR(save().load(keys::timeOfAnsweringEndsAt).secondsSince(clock->now()), 30, 0.05);
        ASSERT_TRUE(press("CorrectAnswerButton"));
        save().save(keys::questionTries(0), 0);
    }
}

TEST_F(LabClockTest, ADeadlineAMinuteAwayIsNotReadAsItsSecondsPart) {
    running(0, -1);
    // Sixty seconds is 1 min 0 s, so reading just the seconds part would give 0 and fail the
    // answer. Taken whole, it exceeds the 30 s an answer may take, so the countdown starts again.
    save().save(keys::timeOfAnsweringEndsAt, clock->now().addSeconds(60));
    openLab();
    step(1);
    EXPECT_EQ(lab.answerTimer->CurrentTime, 29) << "restarted at 30 s, not ended at 0";
    EXPECT_TRUE(shown(lab.questionPanel));
}

TEST_F(LabClockTest, AResearchThatCannotResumeIsDropped) {
    struct Case {
        const char* what;
        int index;
        int tries;
    };
    for (const Case& c :
         {Case{"off the list", 99, 0}, Case{"negative", -4, 0}, Case{"already solved", 3, -1}}) {
        // Negative tries mark a solved card. The first two cases leave card 3 unsolved and are
        // dropped for their index alone, as six questions allow 0 to 5.
        save().save(keys::questionTries(3), c.tries);
        running(c.index, 5);
        save().save(keys::timeOfAnsweringEndsAt, clock->now());
        openLab();
        EXPECT_TRUE(idle()) << c.what;
        EXPECT_FALSE(save().exists(keys::researchEndTime)) << c.what;
        EXPECT_FALSE(save().exists(keys::timeOfAnsweringEndsAt)) << c.what;
        EXPECT_TRUE(logged("The saved research cannot resume")) << c.what;
        ASSERT_TRUE(press("CardButton0")) << c.what;
        EXPECT_TRUE(shown(lab.startPanel)) << "every card can start again: " << c.what;
    }
}

TEST_F(LabClockTest, TheResearchCountdownCountsFrameTimeAndEndsBelowZero) {
    openLab();
    ASSERT_TRUE(press("CardButton0"));
    ASSERT_TRUE(press("StartResearchButton"));
    game::DNATimer& timer = *lab.researchTimer;
    EXPECT_EQ(timer.timerTextsInit[0]->text(), "6s.");
    EXPECT_EQ(timer.timerText->text(), "00:00:05");
    // A coin covers 19 s and the division rounds down, so 6 s left costs 0.
    EXPECT_EQ(timer.SpeedUpAmountText->text(), "0");
    int frames = 0;
    while (!shown(lab.questionPanel) && frames < 1000) {
        EXPECT_GE(timer.CurrentTime + dt, 0) << "completes in the frame that goes below zero";
        step(1);
        ++frames;
    }
    EXPECT_LT(timer.CurrentTime, 0);
    EXPECT_EQ(timer.timerText->text(), "00:00:00");
}

// Each countdown's last seconds blink and vibrate, the second research's as much as the first's.
TEST_F(LabClockTest, EveryCountdownVibratesInItsLastSeconds) {
    openLab();
    auto& vibration = engine::PlatformServices::of(engine).vibration();
    for (int round = 0; round < 2; ++round) {
        vibration.clearPulses();
        researchAndOpenQuestion(round, 6);
        EXPECT_EQ(vibration.pulses().size(), static_cast<std::size_t>(lab.researchTimer->flickerImageTime))
            << "research " << round << ": once a second in its last seconds";
        vibration.clearPulses();
        // 6.5 s starts above the 5 s mark, so the 7 s stepped cross all five marks and then the
        // deadline.
        leaveToAnswer(6.5);
        stepSeconds(7);
        EXPECT_EQ(vibration.pulses().size(), 5u) << "answer " << round << ": at 5, 4, 3, 2 and 1 s left";
        EXPECT_TRUE(shown(lab.failedPanel));
        ASSERT_TRUE(press("TryAnotherButton"));
    }
}

TEST_F(LabClockTest, SpeedingUpCostsACoinPerNineteenSecondsLeft) {
    save().save(keys::ziq2020Enrolled, true);
    save().save(keys::ziq2020MaxRemoteResearch, 5);
    save().save(keys::currentLevel, 9); // two event cards open
    save().save(keys::coins, 17);
    openLab();
    ASSERT_TRUE(press("CardButton0")); // easy in the event: 360 s
    ASSERT_TRUE(press("StartResearchButton"));
    game::DNATimer& timer = *lab.researchTimer;
    // 360 / 19 is 18.9, rounded down to 18, one more than the 17 coins saved. The price holds down
    // to 342 s left, so the few frames run here do not change it.
    EXPECT_EQ(timer.speedUpAmount, 18);
    EXPECT_EQ(timer.SpeedUpAmountText->color(), timer.notEnoughCoinsColor);
    ASSERT_TRUE(press("SpeedUpButton"));
    EXPECT_EQ(save().load(keys::coins), 17) << "what the coins cannot cover changes nothing";
    EXPECT_TRUE(shown(lab.incubatingPanel));

    save().save(keys::coins, 18);
    ASSERT_TRUE(press("SpeedUpButton"));
    step(10); // a tenth of a second
    EXPECT_EQ(save().load(keys::coins), 0);
    EXPECT_TRUE(shown(lab.questionPanel));
}

TEST_F(LabClockTest, RegainingFocusRebuildsTheLabFromTheSavedEnd) {
    openLab();
    ASSERT_TRUE(press("CardButton4"));
    ASSERT_TRUE(press("StartResearchButton"));
    // A copy of the handle, since the rebuild fills `lab` anew; it tests false once the old
    // manager is destroyed.
    const auto before = lab.manager;
    // No frames run here, so the countdown cannot reach its end by itself; the question has to
    // come from the saved end, 12 s after the start.
    clock->advanceSeconds(30); // the player was away
    engine.postFocus(false);
    engine.postFocus(true);
    step(3);
    EXPECT_FALSE(before) << "the lab was built again";
    EXPECT_TRUE(shown(lab.questionPanel));
}

} // namespace
