/*
 * Exercises the two question readers, one for the revive questions and one for the quiz. The first
 * tests write small files into a temporary folder and look at the refusal text, the parsed entries
 * or the logged warning. The last two read the shipped files and hold them to content rules such
 * as text lengths and sentence counts. A broken file reaches the caller as a QuestionFileError,
 * while a short option list is filled up and only logged.
 */
#include "scenes/arena/QuestionFiles.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Log.hpp"
#include "scenes/arena/QuestionFileError.hpp"
#include "support/TempDir.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using game::ArenaPreQuestions::PreQuestionsObjects;
using game::TapTiles::ReviveQuestionsObjects;
using scenes::QuestionFiles;
using ::testing::HasSubstr;

const std::filesystem::path shipped = LP_ASSET_DIR;

class QuestionFilesTest : public ::testing::Test {
protected:
    QuestionFilesTest() { log.addSink(capture); }

    // Every call reuses one file name and truncates it, so an earlier case's text cannot linger;
    // the name also turns up in the refusals.
    std::filesystem::path write(const std::string& text) {
        const auto file = dir.path() / "questions.json";
        std::ofstream(file, std::ios::trunc) << text;
        return file;
    }
    // The reason a file is refused, or "" when it is read.
    std::string refusal(bool quiz, const std::string& text) {
        try {
            if (quiz)
                QuestionFiles::readQuiz(write(text), log);
            else
                QuestionFiles::readRevive(write(text));
        } catch (const scenes::QuestionFileError& e) {
            return e.what();
        }
        return "";
    }

    test::TempDir dir;
    engine::Log log;
    std::shared_ptr<engine::CaptureLogSink> capture = std::make_shared<engine::CaptureLogSink>();
};

constexpr const char* goodRevive =
    R"({"QuestionText": "Q?", "CorrectAnswerText": "Yes", "WrongAnswerText": ["No"], "SolutionText": "S.", "source": "WHO"})";

// The number of options shown is set apart from the list itself, so that a test can make the two
// disagree.
std::string quizEntry(const std::string& options, int shown = 2) {
    return R"({"questionText": "Q?", "numberOfOptions": )" + std::to_string(shown) + R"(, "AnswerText": [)" +
           options + R"(], "solutionText": "S.", "source": "NHS"})";
}
constexpr const char* right = R"({"AnswerText": "Yes", "isCorrectAnswer": true})";
constexpr const char* wrong = R"({"AnswerText": "No", "isCorrectAnswer": false})";

TEST_F(QuestionFilesTest, AFileThatBreaksARuleIsRefusedWholeSayingWhereAndWhy) {
    struct Case {
        bool quiz;
        std::string text;
        const char* says;
    };
    const std::string two = std::string(right) + ", " + wrong;
    const Case cases[] = {
        {false, "[\n" + std::string(goodRevive) + ",\n  {\"QuestionText\": }\n]", "not JSON"},
        {false, "[\n" + std::string(goodRevive) + ",\n  {\"QuestionText\": }\n]", "line 3"},
        {false, R"({"QuestionText": "Q?"})", "a list of entries"},
        {false, "[]", "no questions"},
        {false,
         std::string("[") + goodRevive +
             R"(, {"QuestionText": "Q?", "CorrectAnswerText": "Y", "WrongAnswerText": ["N"], "source": "WHO"}])",
         "entry 1: no \"SolutionText\""},
        {false,
         R"([{"QuestionText": "Q?", "CorrectAnswerText": "Y", "WrongAnswerText": [], "SolutionText": "S", "source": "W"}])",
         "entry 0: \"WrongAnswerText\" holds no wrong answer"},
        {false,
         R"([{"QuestionText": 7, "CorrectAnswerText": "Y", "WrongAnswerText": ["N"], "SolutionText": "S", "source": "W"}])",
         "\"QuestionText\" is not a text"},
        {false, "[\"just a text\"]", "entry 0: is not an object"},
        {true, "[" + quizEntry(two, 0) + "]", "\"numberOfOptions\" must be 1 to 4"},
        {true, "[" + quizEntry(two, 5) + "]", "\"numberOfOptions\" must be 1 to 4"},
        {true,
         "[" + quizEntry(two, 2) + ", " + quizEntry(std::string(wrong) + ", " + wrong + ", " + right, 2) +
             "]",
         "entry 1: none of the shown options is marked right"},
        {true,
         "[" + quizEntry(std::string(R"({"AnswerText": "Yes", "isCorrectAnswer": "true"})") + ", " + wrong) +
             "]",
         "option 0 has no true or false \"isCorrectAnswer\""},
        {true, R"([{"questionText": "Q?", "AnswerText": [], "solutionText": "S", "source": "W"}])",
         "no \"numberOfOptions\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_THAT(refusal(c.quiz, c.text), HasSubstr(c.says));
        EXPECT_THAT(refusal(c.quiz, c.text), HasSubstr("questions.json"));
    }
    EXPECT_THAT(refusal(false, "[]"), HasSubstr("questions.json"));
    std::filesystem::remove(dir.path() / "questions.json");
    try {
        QuestionFiles::readRevive(dir.path() / "missing.json");
        ADD_FAILURE() << "a missing file is read";
    } catch (const scenes::QuestionFileError& e) {
        EXPECT_THAT(e.what(), HasSubstr("missing.json: cannot be read"));
    }
}

TEST_F(QuestionFilesTest, AShortListOfOptionsIsFilledWithEmptyWrongOnesAndLongOnesKeepTheirExtras) {
    const auto questions =
        QuestionFiles::readQuiz(write("[" + quizEntry(right, 3) + ", " +
                                      quizEntry(std::string(right) + ", " + wrong + ", " + wrong, 2) + "]"),
                                log);
    ASSERT_EQ(questions.size(), 2u);
    // 3 shown but 1 given: two empty answers marked wrong are added at indexes 1 and 2, so each
    // shown option has an entry behind it.
    ASSERT_EQ(questions[0].AnswerText.size(), 3u);
    EXPECT_EQ(questions[0].AnswerText[2].AnswerText, "");
    EXPECT_FALSE(questions[0].AnswerText[2].isCorrectAnswer);
    EXPECT_TRUE(capture->contains("entry 0: 3 options shown but 1 given"));
    // 3 given but 2 shown: the list keeps all three, and numberOfOptions alone says how many are
    // in use.
    EXPECT_EQ(questions[1].AnswerText.size(), 3u);
    EXPECT_EQ(questions[1].numberOfOptions, 2);
}

// The shipped questions: enough of them, each kind and kind for a young player, and each fits its
// panel (the limits of FORMAT.md, which the panels are laid out for).
int sentences(const std::string& text) {
    // A mark counts only at the end or before a space: "Wait 1.5 m. Go!" gives 2, since the point
    // in 1.5 is followed by a digit. An abbreviation raises the count, so "e.g. soap." gives 2 as
    // well.
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] == '.' || text[i] == '!' || text[i] == '?') &&
            (i + 1 == text.size() || text[i + 1] == ' '))
            ++count;
    return count;
}

void expectPlain(const std::string& text, std::size_t limit, const std::string& where) {
    EXPECT_FALSE(text.empty()) << where;
    // The limit is in bytes, so an accented letter in UTF-8 uses up more than one.
    EXPECT_LE(text.size(), limit) << where << ": " << text;
    EXPECT_EQ(text.find_first_of("<>{}\n"), std::string::npos) << where << ": " << text;
    // The empty check is repeated because the EXPECT above does not stop the function, and front()
    // and back() need a character. The casts are there because isspace does not accept the
    // negative values a plain char may have.
    EXPECT_TRUE(!text.empty() && !std::isspace(static_cast<unsigned char>(text.front())) &&
                !std::isspace(static_cast<unsigned char>(text.back())))
        << where;
}

TEST_F(QuestionFilesTest, TheShippedReviveQuestionsLoadAndMeetTheContentRules) {
    const auto questions = QuestionFiles::readRevive(QuestionFiles::reviveFile(shipped));
    EXPECT_GE(questions.size(), 12u);
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const ReviveQuestionsObjects& q = questions[i];
        const std::string where = "revive " + std::to_string(i);
        expectPlain(q.QuestionText, 120, where);
        expectPlain(q.CorrectAnswerText, 40, where);
        // ASSERT rather than EXPECT, because the next line reads element 0 and must not run on an
        // empty list.
        ASSERT_EQ(q.WrongAnswerText.size(), 1u) << where;
        expectPlain(q.WrongAnswerText[0], 40, where);
        EXPECT_NE(q.WrongAnswerText[0], q.CorrectAnswerText) << where;
        expectPlain(q.SolutionText, 240, where);
        EXPECT_GE(sentences(q.SolutionText), 1) << where;
        EXPECT_LE(sentences(q.SolutionText), 3) << where;
        EXPECT_FALSE(q.source.empty()) << where;
    }
}

TEST_F(QuestionFilesTest, TheShippedQuizQuestionsLoadAndMeetTheContentRules) {
    const auto questions = QuestionFiles::readQuiz(QuestionFiles::quizFile(shipped), log);
    EXPECT_GE(questions.size(), 15u);
    // The reader pads a short list up to numberOfOptions, so the size comparison below can only
    // find extra answers; this check covers missing ones.
    EXPECT_FALSE(capture->contains("options shown but")) << "every shipped entry lists all its options";
    int fewerThanFour = 0;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const PreQuestionsObjects& q = questions[i];
        const std::string where = "quiz " + std::to_string(i);
        expectPlain(q.questionText, 120, where);
        // Stricter than the reader, which takes 1 to 4: a question with one option would leave
        // nothing to choose.
        EXPECT_GE(q.numberOfOptions, 2) << where;
        EXPECT_EQ(static_cast<int>(q.AnswerText.size()), q.numberOfOptions) << where;
        int rightOnes = 0;
        for (const auto& answer : q.AnswerText) {
            expectPlain(answer.AnswerText, 40, where);
            rightOnes += answer.isCorrectAnswer ? 1 : 0;
        }
        EXPECT_EQ(rightOnes, 1) << where;
        expectPlain(q.solutionText, 240, where);
        EXPECT_GE(sentences(q.solutionText), 1) << where;
        EXPECT_LE(sentences(q.solutionText), 3) << where;
        EXPECT_FALSE(q.source.empty()) << where;
        fewerThanFour += q.numberOfOptions < 4 ? 1 : 0;
    }
    EXPECT_GE(fewerThanFour, 2) << "some questions offer two or three options";
}

} // namespace
