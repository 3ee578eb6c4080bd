/*
 * Plays the quiz that stands between the menu and the arena, pressing controls as a player would
 * and reading the outcome from the screen, the save, the log and the recorded analytics. The arena
 * button either shows the quiz or, when today's date is already stored, leads to the arena. An
 * answer reveals the solution and the next button; moving on after the third answer stores the
 * day, sends one analytics event and starts the change of scene, which the tests give 1.5 s. The
 * last test calls the day-saving method alone, without a menu.
 */
#include "engine/ui/Text.hpp"
#include "game/arena/MenuArena.hpp"
#include "game/arena/QuestionDisplay.hpp"
#include "game/arena/SolutionHandle.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "scenes/arena/ArenaSceneFixture.hpp"
#include "support/ZoneClock.hpp"

#include <gmock/gmock.h>

namespace arenatest {

namespace {

using engine::DateTime;
using game::ArenaPreQuestions::QuestionDisplay;
using game::ArenaPreQuestions::SolutionHandle;

class ArenaQuizPanel : public ArenaSceneFixture {
protected:
    // The menu is open before the test body starts, yet a body can still replace the quiz file:
    // its text is read when the arena button is pressed, not when the menu is built.
    ArenaQuizPanel() { openMenu(); }

    // The arena button, then the time the panel takes to show (or the arena to load).
    void openQuiz() {
        ASSERT_TRUE(press("ArenaButton"));
        frames(2);
    }
    bool quizShown() const { return shown("QuizScreen"); }
    // The named object must be on show: find gives null for a hidden one.
    std::string textOf(const std::string& name) const {
        return engine.find(name)->getComponentInChildren<engine::Text>()->text();
    }
    QuestionDisplay& display() { return *engine.findObjectOfType<QuestionDisplay>(); }
    SolutionHandle& solution() { return *engine.findObjectOfType<SolutionHandle>(); }

    // The index of a wrong (or right) option of the question shown.
    int option(bool right) {
        // The display is asked for its own flags, so a test need not know which question came up
        // or where its right answer stands.
        const auto correct = display().correctOptions();
        for (int i = 0; i < static_cast<int>(correct.size()); ++i)
            if (correct[static_cast<std::size_t>(i)] == right)
                return i;
        throw std::runtime_error("no such option");
    }
    static std::string optionName(int index) { return std::string("Option") + char('A' + index) + "Button"; }
    void answer(bool right) { ASSERT_TRUE(press(optionName(option(right)))); }
    void next() { ASSERT_TRUE(press("NextQuestionButton")); }

    // Three questions answered wrong, then the transition into the arena.
    void passWrong() {
        for (int i = 0; i < 3; ++i) {
            answer(false);
            next();
        }
        seconds(1.5f);
    }

    std::optional<DateTime> stored() {
        if (!save.exists(game::keys::lastAnsweredPreQuestions))
            return std::nullopt;
        return save.load(game::keys::lastAnsweredPreQuestions);
    }
};

TEST_F(ArenaQuizPanel, ThreeAnswersEvenWrongOnesSaveTheDayAndOpenTheArena) {
    openQuiz();
    ASSERT_TRUE(quizShown());
    EXPECT_EQ(textOf("QuestionNumber"), "Question 1 of 3");
    EXPECT_FALSE(shown("NextQuestionButton")) << "moving on comes with an answer";
    answer(false);
    EXPECT_TRUE(shown("SolutionText"));
    EXPECT_TRUE(shown("NextQuestionButton"));
    next();
    EXPECT_EQ(textOf("QuestionNumber"), "Question 2 of 3");
    EXPECT_FALSE(shown("SolutionText"));
    answer(false);
    next();
    answer(false);
    next();
    EXPECT_TRUE(logged("Ready for Arena mode"));
    seconds(1.5f);
    EXPECT_TRUE(arenaShown());
    ASSERT_TRUE(stored());
    // The clock stands at 10:00, but the day is stored as its midnight with the clock's offset.
    EXPECT_EQ(stored()->toString(), "2024-05-01T00:00:00.0000000+02:00");
    const auto sent = eventsNamed("ArenaPreQuestions");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].parameters.size(), 1u);
    EXPECT_EQ(sent[0].parameters[0].first, "Answers Given");
    const std::string answers = std::get<std::string>(sent[0].parameters[0].second);
    // Each answer adds one comma, so three commas mean three answers; a Y would mark a right one.
    EXPECT_EQ(std::count(answers.begin(), answers.end(), ','), 3) << answers;
    EXPECT_EQ(answers.find('Y'), std::string::npos) << answers;
}

TEST_F(ArenaQuizPanel, APlayerWhoPassedTodayGoesStraightToTheArena) {
    openQuiz();
    passWrong();
    ASSERT_TRUE(arenaShown());
    openMenu();
    openQuiz();
    EXPECT_FALSE(quizShown());
    seconds(1.5f);
    EXPECT_TRUE(arenaShown());
    EXPECT_EQ(eventsNamed("ArenaPreQuestions").size(), 1u);
}

TEST_F(ArenaQuizPanel, AQuizLeftHalfwayStartsAfreshNextTime) {
    openQuiz();
    answer(true);
    next();
    ASSERT_EQ(textOf("QuestionNumber"), "Question 2 of 3");
    ASSERT_TRUE(press("QuizBackButton"));
    frames(1);
    EXPECT_FALSE(shown("ArenaQuizPanel"));
    EXPECT_FALSE(stored());
    openQuiz();
    EXPECT_EQ(textOf("QuestionNumber"), "Question 1 of 3");
    EXPECT_TRUE(solution().AnalyticsToSend.empty());
    passWrong();
    const std::string answers =
        std::get<std::string>(eventsNamed("ArenaPreQuestions").at(0).parameters[0].second);
    // The abandoned right answer had added a comma of its own; were it kept, the count here would
    // be 4.
    EXPECT_EQ(std::count(answers.begin(), answers.end(), ','), 3) << answers;
}

TEST_F(ArenaQuizPanel, ADoublePressAnswersOnceAndMovesOnOnce) {
    openQuiz();
    // Layout must be current before the rectangles are read, and both points are taken before the
    // first tap, because an answer changes the panel.
    engine::UiSystem::of(engine).layout();
    const auto centreOf = [this](const std::string& name) {
        return engine::RectTransform::of(*engine.find(name)).screenRect().center();
    };
    engine::InputQueue& queue = engine::Input::of(engine).queue();
    const engine::Vector2 wrongOption = centreOf(optionName(option(false)));
    const engine::Vector2 rightOption = centreOf(optionName(option(true)));
    // Both taps land in the same frame on different buttons, so ignoring a repeat on one button
    // would not be enough: the first answer has to shut out the second.
    queue.tap(1, wrongOption);
    queue.tap(1, rightOption);
    frames(1);
    EXPECT_EQ(capture->count("You answered"), 1u);
    EXPECT_EQ(std::count(solution().AnalyticsToSend.begin(), solution().AnalyticsToSend.end(), ','), 1);
    engine::UiSystem::of(engine).layout();
    const engine::Vector2 nextButton = centreOf("NextQuestionButton");
    queue.tap(1, nextButton);
    queue.tap(1, nextButton);
    frames(1);
    EXPECT_EQ(solution().numberOfQuestionsAnswered, 1);
    EXPECT_EQ(textOf("QuestionNumber"), "Question 2 of 3");
}

TEST_F(ArenaQuizPanel, AQuestionWithTwoOptionsShowsTwoButtons) {
    // Three answers are listed but numberOfOptions is 2, so the third gets no button even though
    // it is marked right.
    writeAsset("quiz-questions.json", R"([{"questionText": "Masks: to share?", "numberOfOptions": 2,
        "AnswerText": [{"AnswerText": "Yes", "isCorrectAnswer": false}, {"AnswerText": "No", "isCorrectAnswer": true},
                       {"AnswerText": "Never shown", "isCorrectAnswer": true}],
        "solutionText": "Everyone needs their own.", "source": "WHO"}])");
    openQuiz();
    EXPECT_TRUE(shown("OptionAButton"));
    EXPECT_TRUE(shown("OptionBButton"));
    EXPECT_FALSE(shown("OptionCButton"));
    EXPECT_FALSE(shown("OptionDButton"));
    EXPECT_EQ(textOf("OptionBButton"), "No");
}

TEST_F(ArenaQuizPanel, AQuizFileThatCannotBeReadOpensTheArenaWithoutSavingTheDay) {
    // The list is cut off after a comma, which makes the file invalid JSON. The player is let
    // through, but with no day stored the quiz is due again next time.
    writeAsset("quiz-questions.json", "[{\"questionText\": \"Q\",");
    openQuiz();
    EXPECT_FALSE(quizShown());
    EXPECT_TRUE(capture->contains("quiz-questions.json: not JSON"));
    seconds(1.5f);
    EXPECT_TRUE(arenaShown());
    EXPECT_FALSE(stored());
}

// "Today" is the clock's local date; the stored day is read as the date it was written for.
TEST_F(ArenaQuizPanel, TheGateOpensTheArenaOnlyOnTheCalendarDateTheQuizWasPassed) {
    struct Case {
        const char* stored; // empty: no key; "corrupt": not a date
        const char* now;
        bool arena;
    };
    // Dates are compared as written, not as instants. Midnight on 1 May at +05:30 is 15:30 on 30
    // April at -03:00, so converting the stored day to the player's present offset would turn it
    // into 30 April: the sixth case would then fail to open the arena and the seventh would open
    // it.
    const Case cases[] = {
        {"2024-05-01T00:00:00.0000000+02:00", "2024-05-01T10:00:00.0000000+02:00", true},
        {"2024-05-01T00:00:00.0000000+02:00", "2024-05-01T23:59:59.0000000+02:00", true},
        {"2024-04-30T00:00:00.0000000+02:00", "2024-05-01T10:00:00.0000000+02:00", false}, // yesterday
        {"2024-05-02T00:00:00.0000000+02:00", "2024-05-01T10:00:00.0000000+02:00", false}, // clock set back
        {"2024-05-01T00:00:00.0000000+02:00", "2024-05-02T00:01:00.0000000+02:00", false}, // after midnight
        {"2024-05-01T00:00:00.0000000+05:30", "2024-05-01T10:00:00.0000000-03:00",
         true}, // flew west, same date
        {"2024-05-01T00:00:00.0000000+05:30", "2024-04-30T22:00:00.0000000-03:00", false},
        {"", "2024-05-01T10:00:00.0000000+02:00", false},
        {"corrupt", "2024-05-01T10:00:00.0000000+02:00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " at " + c.now);
        const std::string value = c.stored;
        // The cases share one save, so the day of the previous case has to go first.
        save.remove(game::keys::lastAnsweredPreQuestions);
        if (value == "corrupt") {
            std::filesystem::create_directories(dataDir.path() / "save");
            // Written straight to the key's file, since saving through SaveGame here would store a
            // proper date.
            std::ofstream(dataDir.path() / "save" / "LastAnsweredPreQuestions") << "{not a date";
        } else if (!value.empty()) {
            save.save(game::keys::lastAnsweredPreQuestions, *DateTime::parse(value));
        }
        clock->set(*DateTime::parse(c.now));
        openMenu();
        openQuiz();
        EXPECT_EQ(!quizShown(), c.arena);
        seconds(1.5f);
        EXPECT_EQ(arenaShown(), c.arena);
    }
}

TEST_F(ArenaQuizPanel, AQuizUnderWayAtMidnightGoesOnAndCountsForTheDayItEnds) {
    clock->set(DateTime::fromParts(2024, 5, 1, 23, 59, 30, 0, 120));
    openQuiz();
    answer(false);
    next();
    // The quiz ends on 2 May, and the day is taken from the clock at that point, not from when the
    // quiz was opened.
    clock->set(DateTime::fromParts(2024, 5, 2, 0, 0, 30, 0, 120));
    ASSERT_TRUE(quizShown()) << "nothing is cut short at midnight";
    answer(false);
    next();
    answer(false);
    next();
    EXPECT_EQ(stored()->toString(), "2024-05-02T00:00:00.0000000+02:00");
}

TEST(ArenaQuizDay, ThePassedDayIsWrittenAsItsFirstValidLocalTimeWithItsOffset) {
    const test::TimeZone havana("America/Havana"); // summer time starts at midnight on 10 March 2024
    auto clock = std::make_shared<test::ZoneClock>();
    // 14:00 UTC is 10:00 in Havana at -04:00. On that day the clocks jump from 00:00 to 01:00, so
    // midnight does not exist and 01:00 is the day's first valid time.
    clock->setUtc(DateTime::fromParts(2024, 3, 10, 14, 0, 0, 0, 0));
    test::TempDir data;
    engine::Engine engine{engine::EngineSettings{data.path(), 1, nullptr, clock, {}}};
    engine::Engine::CreationBatch batch(engine);
    auto& gate = engine.createObject("Gate").addComponent<game::MenuArena>();
    gate.SaveAnsweredAll();
    game::SaveGame save(data.path(), engine.log());
    EXPECT_EQ(save.load(game::keys::lastAnsweredPreQuestions).toString(),
              "2024-03-10T01:00:00.0000000-04:00");
    save.flush(); // the store's writer puts it on the disk
    std::ifstream file(data.path() / "LastAnsweredPreQuestions");
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(text, "\"2024-03-10T01:00:00.0000000-04:00\"");
}

} // namespace

} // namespace arenatest
